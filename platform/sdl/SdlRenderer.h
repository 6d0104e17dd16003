#pragma once
// Draws the scene graph with an SDL_Renderer, either on a window or offscreen
// on a software surface. Design units (origin lower left) are mapped to the
// target's pixels with the show-all letterbox: uniform scale, centred, black
// bars. Pictures are uploaded once per image id (a picture of a file is
// decoded for it and keeps no pixels of its own; on a window smaller than the
// design it goes up at the window's pixel scale) and dropped when freed or not
// drawn for a while; a window also uploads the texture cache's pictures ahead
// of their first draw, one a frame, and keeps them while they are cached.

#include "engine/base/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/stage/Screen.h"
#include "platform/TextureUploads.h"

#include <SDL.h>

#include <vector>

namespace platform {

class SdlRenderer : public engine::Renderer {
public:
    // On a window: accelerated with vsync, else SDL's software renderer.
    explicit SdlRenderer(SDL_Window* window);
    // Offscreen on a width x height surface; needs no SDL_Init.
    SdlRenderer(int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame() override;
    void drawImage(const engine::Image& image, const engine::Rect& src, const engine::Affine& toWorld,
                   float w, float h, engine::Rgba tint) override;
    void fillRect(const engine::Affine& toWorld, float w, float h, engine::Rgba color) override;
    void endFrame() override;
    void skipFrame() override;
    // On a window only: a shot draws its frame alone.
    bool preparesPictures() const override { return renderer_ && !surface_; }
    bool prepare(const engine::Image& image, bool upload) override;

    bool isValid() const { return renderer_ != nullptr; }
    // Pixel size of the target.
    engine::Size outputSize() const;
    // The design area in target pixels (origin top left) at the last frame.
    engine::Rect viewport() const { return view_->getViewportInFrame(); }
    // Offscreen only: the drawn pixels.
    std::shared_ptr<engine::Image> readPixels() const;
    // Uploaded pictures currently held.
    size_t textureCount() const { return uploads_.count(); }
    size_t uploadedBytes() const override { return uploads_.bytes(); }

protected:
    void setClip(const engine::Rect* world) override;

private:
    void setUp();
    struct Upload {
        // nullptr for a picture that cannot be made.
        SDL_Texture* texture;
        // The texture's size: the picture's, or less on a small window.
        int width, height;
        size_t bytes;
        uint64_t lastFrame;
        std::weak_ptr<const engine::Image> image;
        // Every pixel's alpha is full.
        bool opaque = false;
    };
    // The picture's upload, made now if it has none.
    const Upload& uploadFor(const engine::Image& image);
    Upload upload(const engine::Image& image);
    static void destroyTexture(Upload& upload);
    // The quad (0, 0, w, h) of node space; a null texture fills it.
    void drawQuad(SDL_Texture* texture, bool opaque, const SDL_Rect* src, const SDL_FPoint uv[4],
                  const engine::Affine& toWorld, float w, float h, engine::Rgba color);
    // A quad upright on the screen (maybe mirrored): a plain copy or fill.
    void drawUpright(SDL_Texture* texture, const SDL_Rect* src, const SDL_FPoint p[4], SDL_Color c);

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // Holds the frame size and design size for the show-all mapping.
    engine::RefPtr<engine::Screen> view_;
    TextureUploads<Upload> uploads_;
    // The target's and the textures' pixel format: ARGB on a window (the
    // screen's own), RGBA offscreen (the pictures' own, so that neither an
    // upload nor the read-back converts).
    Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;
    // Pixels of an upload converted to the target's format.
    std::vector<uint8_t> converted_;
    // The window's pixels per design unit, at most 1, that uploads are made at.
    float uploadScale_ = 1;
    // The software rasteriser truncates vertex positions; rounding them
    // instead makes quad edges fall on the nearest pixel boundary.
    bool snap_ = false;
};

} // namespace platform
