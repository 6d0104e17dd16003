#pragma once

#include "Painter.h"
#include "SceneBook.h"

namespace halvard::assets {

// The colours of one floor of the tower.
struct FloorColours {
    Colour ceiling, wall, floor, trim;
};
FloorColours floorColours(const std::string& floor);

// The ground a scene's objects stand on: the deck with its windows onto the invented city, sea and
// hills around the tower (turning with the bearing the picture looks to), the ground hall, a near
// wall, a window, the glass floor or darkness. The outside is the same panorama from every picture,
// so walking the ring turns it.
class Backdrop {
public:
    static void draw(Painter& painter, const Scene& scene);
    // The outside seen through a window rectangle, centred on the bearing, fov degrees wide.
    static void outside(Painter& painter, double x, double y, double w, double h, double bearing, double fov,
                        double horizon);
    // Our tower: a pale shaft narrowing upwards, the main deck's ring and above it the special
    // deck's, the mast on top; cx is its middle, top the mast's tip, height to its foot, width the
    // main deck's.
    static void tower(Painter& painter, double cx, double top, double height, double width);
    // The city far below, seen through the glass floor.
    static void below(Painter& painter, double x, double y, double w, double h, unsigned seed);
};

} // namespace halvard::assets
