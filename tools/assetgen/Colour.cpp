/*
 * Makes 8-bit RGBA colours from hex text or from a hue, and brightens or darkens existing ones.
 */
#include "Colour.h"

#include <algorithm>
#include <cmath>

namespace halvard::assets {

Colour Colour::fromHex(const std::string& hex) {
    const auto byte = [&](std::size_t at) {
        return static_cast<std::uint8_t>(std::stoul(hex.substr(at, 2), nullptr, 16));
    };
    return {byte(0), byte(2), byte(4), byte(6)};
}

Colour Colour::fromHue(double hue, double saturation, double value) {
    // The hue is spread over six sectors, and 1.0 wraps round to 0. Hue 0.5 at full saturation and
    // value gives h = 3, c = 1, x = 1, m = 0, which is cyan (0, 255, 255).
    const double h = std::fmod(hue, 1.0) * 6.0;
    const double c = value * saturation;
    const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    const double m = value - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    const auto to8 = [m](double v) { return static_cast<std::uint8_t>(std::lround((v + m) * 255.0)); };
    return {to8(r), to8(g), to8(b), 255};
}

Colour Colour::scaled(double factor) const {
    const auto scale = [factor](std::uint8_t v) {
        // Clamped before narrowing, so 200 scaled by 1.5 gives 255 instead of wrapping round.
        // Alpha is left as it was.
        return static_cast<std::uint8_t>(std::clamp(std::lround(v * factor), 0L, 255L));
    };
    return {scale(r), scale(g), scale(b), a};
}

} // namespace halvard::assets
