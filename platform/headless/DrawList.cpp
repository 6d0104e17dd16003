#include "platform/headless/DrawList.h"

namespace platform {

void DrawList::drawImage(const engine::Image& image, const engine::Rect& src, const engine::Affine& toWorld,
                         float w, float h, engine::Rgba tint) {
    // Every picture is made shared; one that is not could not be kept.
    engine::ImagePtr kept = image.weak_from_this().lock();
    if (!kept) return;
    draws_.push_back({Kind::picture, std::move(kept), src, toWorld, w, h, globalAlpha_, tint});
}

void DrawList::fillRect(const engine::Affine& toWorld, float w, float h, engine::Rgba color) {
    draws_.push_back({Kind::fill, nullptr, {}, toWorld, w, h, globalAlpha_, color});
}

void DrawList::setClip(const engine::Rect* world) {
    // The rectangle comes already cut to the ones around it.
    if (world)
        draws_.push_back({Kind::clip, nullptr, *world, {}, 0, 0, 1, {}});
    else
        draws_.push_back({Kind::noClip, nullptr, {}, {}, 0, 0, 1, {}});
}

void DrawList::makePixelsAhead(std::unordered_set<uint64_t>& lastDrawn) {
    std::unordered_set<uint64_t> drawn;
    for (Draw& d : draws_)
        if (d.kind == Kind::picture && drawn.insert(d.image->id).second && !lastDrawn.count(d.image->id))
            d.madeAhead = d.image->readPixels();
    lastDrawn.swap(drawn);
}

void DrawList::drawInto(engine::Renderer& target) {
    target.beginFrame();
    // The target holds at most the one rectangle pushed here.
    bool clipped = false;
    for (Draw& d : draws_) {
        switch (d.kind) {
        case Kind::picture:
            target.setGlobalAlpha(d.globalAlpha);
            target.drawImage(*d.image, d.rect, d.toWorld, d.w, d.h, d.color);
            d.madeAhead.reset();
            break;
        case Kind::fill:
            target.setGlobalAlpha(d.globalAlpha);
            target.fillRect(d.toWorld, d.w, d.h, d.color);
            break;
        case Kind::clip:
            if (clipped) target.popClip();
            target.pushClip(d.rect);
            clipped = true;
            break;
        case Kind::noClip:
            if (clipped) target.popClip();
            clipped = false;
            break;
        }
    }
    if (clipped) target.popClip();
    target.setGlobalAlpha(1);
    target.endFrame();
}

} // namespace platform
