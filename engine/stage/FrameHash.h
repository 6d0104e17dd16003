#pragma once
// A renderer that draws nothing and sums up what it was asked to draw: every
// picture (by its id), part, place, size and tint, every filled rectangle and
// clip, and the global alpha they were drawn with. Two frames with the same
// sum look the same, so the stage draws and presents a frame only when its
// sum differs from the last one shown.

#include "engine/platform/Platform.h"

#include <cstdint>

namespace engine {

class FrameHash : public Renderer {
public:
    void beginFrame() override { value_ = kStart; }
    void drawImage(const Image& image, const Rect& src, const Affine& toWorld, float w, float h,
                   Rgba tint) override;
    void fillRect(const Affine& toWorld, float w, float h, Rgba color) override;
    void endFrame() override {}
    uint64_t value() const { return value_; }

protected:
    void setClip(const Rect* world) override;

private:
    static constexpr uint64_t kStart = 14695981039346656037ull; // FNV-1a offset basis
    template <class T> void add(const T& v);
    uint64_t value_ = kStart;
};

} // namespace engine
