#pragma once
// The uploads a renderer keeps of the pictures it draws, one per picture id,
// and the rule by which they go: an upload is made when its picture is first
// drawn (or prepared ahead, at most one a frame and none in a frame that
// uploaded what it drew), marked on every draw, and dropped when its picture
// is freed (checked after a frame that uploaded: such a frame usually
// replaces a picture, new text or the next video frame) or when it has gone
// undrawn for the idle frames. A picture that cannot be uploaded keeps an
// upload without a texture, so it is not decoded again every frame.
//
// `Upload` is the renderer's own record; it has the members `bytes` (of its
// texture, 0 without one), `lastFrame` and `image` (the picture, weakly).

#include "engine/platform/Image.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform {

template <class Upload> class TextureUploads {
public:
    // `destroy` lets go of an upload's texture.
    using Destroy = void (*)(Upload&);
    TextureUploads(uint64_t idleFrames, Destroy destroy) : idleFrames_(idleFrames), destroy_(destroy) {}
    TextureUploads(const TextureUploads&) = delete;
    TextureUploads& operator=(const TextureUploads&) = delete;
    ~TextureUploads() {
        dropIf([](const Upload&) { return true; });
    }

    // The picture's upload, marked as drawn; `make(image)` makes it when it
    // has none.
    template <class Make> Upload& get(const engine::Image& image, Make make) {
        auto it = uploads_.find(image.id);
        if (it == uploads_.end()) {
            it = uploads_.emplace(image.id, make(image)).first;
            bytes_ += it->second.bytes;
            uploadedThisFrame_ = true;
        }
        it->second.lastFrame = frame_;
        return it->second;
    }
    // Keeps the picture's upload as if drawn; without one, makes it when
    // `upload` is true and the frame has made none yet. True when it made it.
    template <class Make> bool prepare(const engine::Image& image, bool upload, Make make) {
        auto it = uploads_.find(image.id);
        if (it != uploads_.end()) {
            it->second.lastFrame = frame_;
            return false;
        }
        if (!upload || uploadedThisFrame_) return false;
        get(image, make);
        return true;
    }
    // The frame is over (drawn or not): drops what the rule above drops.
    void endFrame() {
        if (uploadedThisFrame_) {
            uploadedThisFrame_ = false;
            dropIf([](const Upload& u) { return u.image.expired(); });
        }
        if (++frame_ % idleFrames_ == 0)
            dropIf(
                [this](const Upload& u) { return frame_ - u.lastFrame > idleFrames_ || u.image.expired(); });
    }
    // Every upload goes (to be made again, at another size).
    void dropAll() {
        dropIf([](const Upload&) { return true; });
    }
    // The textures are gone with their context: forgets them without letting
    // go of them.
    void forget() {
        uploads_.clear();
        bytes_ = 0;
        uploadedThisFrame_ = false;
    }

    size_t count() const { return uploads_.size(); }
    size_t bytes() const { return bytes_; }
    uint64_t frame() const { return frame_; }

private:
    template <class Drop> void dropIf(Drop drop) {
        for (auto it = uploads_.begin(); it != uploads_.end();) {
            if (drop(it->second)) {
                destroy_(it->second);
                bytes_ -= it->second.bytes;
                it = uploads_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::unordered_map<uint64_t, Upload> uploads_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
    uint64_t idleFrames_;
    Destroy destroy_;
    bool uploadedThisFrame_ = false;
};

} // namespace platform
