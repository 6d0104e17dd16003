#pragma once
// Pictures: a size and RGBA8 pixels, rows top to bottom. A picture made in
// memory (text, a video frame) holds its pixels; a picture with a source (a
// file, a shadow made from a text) knows only its size and makes its pixels
// each time a renderer asks for them, so nothing but the renderer's upload
// keeps them. Renderer backends upload a picture on first use and keep their
// own copy keyed by `id`, watching the shared owner so the copy goes when the
// picture does.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Image : std::enable_shared_from_this<Image> {
    using Pixels = std::shared_ptr<const std::vector<uint8_t>>;
    // Makes the pixels of a picture with a source; nullptr when it cannot.
    using Source = std::function<Pixels()>;

    int width = 0;
    int height = 0;
    // width * height * 4, RGBA, straight alpha, for a picture made in memory;
    // empty for a picture with a source.
    std::vector<uint8_t> pixels;
    uint64_t id = 0; // unique per picture, for backend caches

    // A picture made in memory, its pixels transparent black.
    static std::shared_ptr<Image> make(int w, int h);
    static std::shared_ptr<Image> withSource(int w, int h, Source source);
    // A picture of a file (an asset name or a full path), decoded by the platform's image loader
    // when its pixels are asked for. A file that no longer decodes to the
    // size its header gave is drawn in the placeholder's colour.
    static std::shared_ptr<Image> ofFile(int w, int h, std::string file);
    // The colour that stands in for a picture that cannot be shown (RGBA).
    static constexpr uint8_t kPlaceholderRgba[4] = {255, 0, 255, 255};

    // Nothing to draw: no pixels and no source to make them.
    bool isEmpty() const { return !source_ && pixels.empty(); }
    // The pixels to draw, kept as long as the result is held: the picture's
    // own, or made by its source now (or the ones it made last, while they
    // are still held: a shot decodes its pictures ahead on one thread and
    // draws them on another). nullptr when the source fails or makes pixels
    // of another size. Safe to call from several threads.
    Pixels readPixels() const;
    // Bytes of the pixels once made.
    size_t byteSize() const { return size_t(width) * size_t(height) * 4; }

private:
    Source source_;
    // What the source made last, while somebody holds it.
    mutable std::weak_ptr<const std::vector<uint8_t>> made_;
};

using ImagePtr = std::shared_ptr<const Image>;

} // namespace engine
