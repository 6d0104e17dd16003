#pragma once
// Decoded pictures: RGBA8 pixels in CPU memory, rows top to bottom. Renderer
// backends upload them on first use and keep their own copy keyed by `id`,
// watching the shared owner so the copy goes when the picture does.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Image : std::enable_shared_from_this<Image> {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width * height * 4, RGBA, straight alpha
    uint64_t id = 0;             // unique per decoded image, for backend caches

    static std::shared_ptr<Image> make(int w, int h);
};

using ImagePtr = std::shared_ptr<const Image>;

} // namespace engine
