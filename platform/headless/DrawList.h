#pragma once
// A renderer that keeps what a frame asks it to draw, the pictures with it,
// so that the frame can be drawn again later into another renderer, on
// another thread: a shot is kept this way while the game plays on, and drawn
// and written on the shot writer's threads. The pictures a frame draws are
// not changed once made, so holding them is enough to draw them later.

#include "engine/platform/Platform.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace platform {

class DrawList : public engine::Renderer {
public:
    void beginFrame() override { draws_.clear(); }
    void drawImage(const engine::Image& image, const engine::Rect& src, const engine::Affine& toWorld,
                   float w, float h, engine::Rgba tint) override;
    void fillRect(const engine::Affine& toWorld, float w, float h, engine::Rgba color) override;
    void endFrame() override {}

    // Makes the pixels of the pictures that `lastDrawn` (the ids of the
    // pictures the frame before drew, which a shot renderer still holds)
    // does not name, and keeps them until they are drawn, so that drawing
    // does not wait on decoding them; `lastDrawn` then names this frame's.
    void makePixelsAhead(std::unordered_set<uint64_t>& lastDrawn);
    // Draws the frame kept as one frame of `target` (begun and ended),
    // letting go of each picture's pixels made ahead once it is drawn (the
    // target has its own copy then).
    void drawInto(engine::Renderer& target);
    size_t size() const { return draws_.size(); }

protected:
    void setClip(const engine::Rect* world) override;

private:
    enum class Kind : uint8_t { picture, fill, clip, noClip };
    struct Draw {
        Kind kind;
        // The picture drawn; null for the other kinds.
        engine::ImagePtr image;
        engine::Rect rect; // the picture's part, or the clip
        engine::Affine toWorld;
        float w = 0, h = 0, globalAlpha = 1;
        engine::Rgba color;
        // The picture's pixels made ahead, on its first draw.
        engine::Image::Pixels madeAhead = nullptr;
    };
    std::vector<Draw> draws_;
};

} // namespace platform
