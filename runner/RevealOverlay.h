#pragma once
// Outlines every hotspot, tap area and object of the shown photograph (and of
// an open close-up view) while the desktop's reveal key is held.

#include "engine/nodes/Node.h"

namespace runner {

class RevealOverlay : public engine::Node {
public:
    static RevealOverlay* create();
    // Puts the overlay on top of the running scene (again after a scene
    // change) or takes it away.
    static void show(bool shown);
    void draw(engine::Renderer& renderer, const engine::Affine& toWorld, uint8_t opacity) override;
};

} // namespace runner
