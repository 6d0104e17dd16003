#include "platform/sdl/SdlRenderer.h"

#include "engine/base/Log.h"
#include "engine/platform/ShrinkPixels.h"
#include "engine/stage/Stage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

namespace platform {

namespace {
// A picture not drawn for this many frames gives its texture back: on a
// window ten seconds (the pictures the texture cache keeps are prepared every
// frame, so they stay); offscreen a frame is drawn only when asked for (a
// shot), so what the last one did not draw goes.
constexpr uint64_t kWindowIdleFrames = 600;
constexpr uint64_t kOffscreenIdleFrames = 1;

// True when every pixel's alpha is full: the pixels are read a word of two
// at a time, their alpha bytes ANDed together.
bool isOpaque(const uint8_t* rgba, size_t pixels) {
    uint64_t all = ~uint64_t(0);
    size_t i = 0;
    for (; i + 2 <= pixels; i += 2) {
        uint64_t two;
        std::memcpy(&two, rgba + i * 4, 8);
        all &= two;
    }
    uint8_t alpha = 255;
    if (i < pixels) alpha = rgba[i * 4 + 3];
    // Alpha is the last byte of each RGBA pixel: bits 24-31 and 56-63 of a
    // little-endian word, bits 0-7 and 32-39 of a big-endian one.
    const uint64_t alphaBits =
        SDL_BYTEORDER == SDL_LIL_ENDIAN ? 0xFF000000FF000000ull : 0x000000FF000000FFull;
    return alpha == 255 && (all & alphaBits) == alphaBits;
}

SDL_Color vertexColor(engine::Rgba c, float globalAlpha) {
    return SDL_Color{c.r, c.g, c.b, Uint8(std::lround(c.a * std::clamp(globalAlpha, 0.f, 1.f)))};
}
} // namespace

SdlRenderer::SdlRenderer(SDL_Window* window)
    : view_(engine::Screen::create()), uploads_(kWindowIdleFrames, destroyTexture) {
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_)
        engine::logError("render", std::string("no renderer: ") + SDL_GetError());
    else
        setUp();
}

SdlRenderer::SdlRenderer(int width, int height)
    : view_(engine::Screen::create({float(width), float(height)})),
      uploads_(kOffscreenIdleFrames, destroyTexture), format_(SDL_PIXELFORMAT_RGBA32) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format_);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_)
        engine::logError("render", std::string("no offscreen renderer: ") + SDL_GetError());
    else
        setUp();
}

void SdlRenderer::setUp() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    snap_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // Pictures prepared before the first frame go up at the window's scale too.
    view_->setFrameSize(outputSize());
    uploadScale_ = surface_ ? 1.f : std::min(1.f, view_->getScale());
}

void SdlRenderer::destroyTexture(Upload& upload) {
    if (upload.texture) SDL_DestroyTexture(upload.texture);
}

SdlRenderer::~SdlRenderer() {
    uploads_.dropAll();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

engine::Size SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

void SdlRenderer::beginFrame() {
    if (!renderer_) return;
    engine::Size design = engine::Stage::getInstance()->getDesignSize();
    view_->setFrameSize(outputSize());
    view_->setDesignSize(design);
    // Uploads made for another window size go, to be made again at this one.
    if (const float scale = surface_ ? 1.f : std::min(1.f, view_->getScale()); scale != uploadScale_) {
        uploadScale_ = scale;
        uploads_.dropAll();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    setClip(nullptr);
}

void SdlRenderer::setClip(const engine::Rect* world) {
    if (!renderer_) return;
    // Nothing is drawn into the bars, nor outside the world rectangle.
    const engine::Rect r = view_->clipInFrame(world);
    SDL_Rect clip{int(r.origin.x), int(r.origin.y), int(r.size.width), int(r.size.height)};
    SDL_RenderSetClipRect(renderer_, &clip);
}

const SdlRenderer::Upload& SdlRenderer::uploadFor(const engine::Image& image) {
    return uploads_.get(image, [this](const engine::Image& picture) { return upload(picture); });
}

SdlRenderer::Upload SdlRenderer::upload(const engine::Image& image) {
    // A picture with a source is decoded here and its pixels go again once
    // uploaded: the upload is the only copy kept.
    engine::Image::Pixels pixels = image.readPixels();
    Upload upload{nullptr, image.width, image.height, 0, 0, image.weak_from_this()};
    if (pixels && image.width > 0 && image.height > 0 && pixels->size() >= image.byteSize()) {
        // On a window smaller than the design pictures of files go up at its
        // pixel scale: from a quarter to a half of the texture memory.
        std::tie(upload.width, upload.height) = uploadSize(image, uploadScale_);
        // Uploaded in the target's own format, so blits need no conversion.
        upload.texture =
            SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, upload.width, upload.height);
    }
    if (upload.texture) {
        const size_t bytes = size_t(upload.width) * size_t(upload.height) * 4;
        const uint8_t* rgba = pixels->data();
        std::vector<uint8_t> shrunk;
        if (upload.width != image.width || upload.height != image.height) {
            shrunk = engine::shrinkPixels(rgba, image.width, image.height, upload.width, upload.height);
            rgba = shrunk.data();
        }
        upload.opaque = isOpaque(rgba, size_t(upload.width) * size_t(upload.height));
        // Converted to the target's format in the shrunk copy itself, or in a
        // buffer kept for the next upload of a picture as it is: a fresh one
        // for each picture costs as much again in page faults. Offscreen the
        // pictures are in the target's format already.
        const uint8_t* texels = rgba;
        if (format_ != SDL_PIXELFORMAT_RGBA32) {
            if (shrunk.empty() && converted_.size() < bytes) converted_.resize(bytes);
            uint8_t* to = shrunk.empty() ? converted_.data() : shrunk.data();
            SDL_ConvertPixels(upload.width, upload.height, SDL_PIXELFORMAT_RGBA32, rgba, upload.width * 4,
                              format_, to, upload.width * 4);
            texels = to;
        }
        SDL_UpdateTexture(upload.texture, nullptr, texels, upload.width * 4);
        SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(upload.texture, snap_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        upload.bytes = bytes;
    }
    return upload;
}

bool SdlRenderer::prepare(const engine::Image& image, bool upload) {
    return uploads_.prepare(image, upload && renderer_,
                            [this](const engine::Image& picture) { return this->upload(picture); });
}

void SdlRenderer::drawQuad(SDL_Texture* texture, bool opaque, const SDL_Rect* src, const SDL_FPoint uv[4],
                           const engine::Affine& toWorld, float w, float h, engine::Rgba color) {
    SDL_Color c = vertexColor(color, globalAlpha_);
    if (c.a == 0 || w == 0 || h == 0) return;
    // An opaque picture drawn at full alpha covers what lies under it: it is
    // copied, not blended, several times faster in software.
    if (texture)
        SDL_SetTextureBlendMode(texture, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const engine::Vec2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) {
        engine::Vec2 q = view_->convertDesignToFrame(toWorld.apply(corners[i]));
        p[i] = snap_ ? SDL_FPoint{std::round(q.x), std::round(q.y)} : SDL_FPoint{q.x, q.y};
    }
    if (p[0].y == p[1].y && p[1].x == p[2].x) {
        drawUpright(texture, src, p, c);
        return;
    }
    // Four triangles around the centre: SDL takes some two-triangle quads for
    // plain copies and then loses a quarter turn.
    SDL_Vertex fan[5];
    for (int i = 0; i < 4; ++i) fan[i] = SDL_Vertex{p[i], c, uv[i]};
    fan[4] = SDL_Vertex{{(p[0].x + p[2].x) / 2, (p[0].y + p[2].y) / 2},
                        c,
                        {(uv[0].x + uv[2].x) / 2, (uv[0].y + uv[2].y) / 2}};
    static const int indices[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    SDL_RenderGeometry(renderer_, texture, fan, 5, indices, 12);
}

void SdlRenderer::drawUpright(SDL_Texture* texture, const SDL_Rect* src, const SDL_FPoint p[4], SDL_Color c) {
    SDL_FRect dst{std::min(p[0].x, p[2].x), std::min(p[0].y, p[2].y), std::abs(p[2].x - p[0].x),
                  std::abs(p[2].y - p[0].y)};
    // A quad scaled to nothing on the screen (a folded menu's buttons) covers
    // no pixel: SDL would still fill one row or column of it.
    if (dst.w <= 0 || dst.h <= 0) return;
    if (!texture) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // Corner 0 is the node's lower left, 1 its lower right, 3 its upper left.
    int flip = (p[1].x < p[0].x ? SDL_FLIP_HORIZONTAL : 0) | (p[3].y > p[0].y ? SDL_FLIP_VERTICAL : 0);
    if (flip)
        SDL_RenderCopyExF(renderer_, texture, src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    else
        SDL_RenderCopyF(renderer_, texture, src, &dst);
}

void SdlRenderer::drawImage(const engine::Image& image, const engine::Rect& src,
                            const engine::Affine& toWorld, float w, float h, engine::Rgba tint) {
    if (!renderer_) return;
    const Upload& upload = uploadFor(image);
    if (!upload.texture) return;
    float u0 = src.getMinX() / image.width, u1 = src.getMaxX() / image.width;
    float v0 = src.getMinY() / image.height, v1 = src.getMaxY() / image.height;
    // Node space has y up; the picture's rows run top to bottom.
    const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    // The part in the upload's pixels, which may be fewer than the picture's.
    int x0 = int(std::lround(u0 * float(upload.width))), y0 = int(std::lround(v0 * float(upload.height)));
    SDL_Rect rect{x0, y0, int(std::lround(u1 * float(upload.width))) - x0,
                  int(std::lround(v1 * float(upload.height))) - y0};
    drawQuad(upload.texture, upload.opaque, &rect, uv, toWorld, w, h, tint);
}

void SdlRenderer::fillRect(const engine::Affine& toWorld, float w, float h, engine::Rgba color) {
    if (!renderer_) return;
    const SDL_FPoint uv[4] = {};
    drawQuad(nullptr, false, nullptr, uv, toWorld, w, h, color);
}

void SdlRenderer::endFrame() {
    if (!renderer_) return;
    SDL_RenderPresent(renderer_);
    skipFrame();
}

void SdlRenderer::skipFrame() {
    if (!renderer_) return;
    uploads_.endFrame();
}

std::shared_ptr<engine::Image> SdlRenderer::readPixels() const {
    if (!surface_ || !renderer_) return nullptr;
    SDL_RenderFlush(renderer_);
    auto image = engine::Image::make(surface_->w, surface_->h);
    SDL_LockSurface(surface_);
    const int converted =
        SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels,
                          surface_->pitch, SDL_PIXELFORMAT_RGBA32, image->pixels.data(), surface_->w * 4);
    SDL_UnlockSurface(surface_);
    return converted == 0 ? image : nullptr;
}

} // namespace platform
