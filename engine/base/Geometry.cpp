#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

const Rgb Rgb::WHITE{255, 255, 255};
const Rgb Rgb::BLACK{0, 0, 0};
const Rgb Rgb::RED{255, 0, 0};
const Rgb Rgb::GREEN{0, 255, 0};
const Rgb Rgb::BLUE{0, 0, 255};
const Rgb Rgb::YELLOW{255, 255, 0};
const Rgb Rgb::GRAY{166, 166, 166};

Rect Affine::applyToRect(const Rect& r) const {
    Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                 apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    // Seeding from a mapped corner instead of zero keeps the box tight away from the origin:
    // corner x values 5, 9, 5, 9 give minX 5 and width 4.
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (auto& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine
