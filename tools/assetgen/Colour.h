#pragma once

#include <cstdint>
#include <string>

namespace halvard::assets {

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    // "RRGGBBAA"; the caller has validated the text.
    static Colour fromHex(const std::string& hex);
    // A colour from hue 0..1 at fixed saturation and value.
    static Colour fromHue(double hue, double saturation, double value);

    Colour scaled(double factor) const;
    Colour withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    bool isLight() const { return 0.299 * r + 0.587 * g + 0.114 * b > 140.0; }
};

} // namespace halvard::assets
