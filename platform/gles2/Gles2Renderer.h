#pragma once
// Draws the scene graph with OpenGL ES 2 into the framebuffer of the current
// context (the phone's GL surface, or an offscreen one), as SdlRenderer does:
// design units mapped to the surface's pixels with the show-all letterbox
// (black bars), clipping with the scissor, tint and global alpha, straight
// alpha blending. Quads of one texture go to the GPU in one draw call.
// Pictures are uploaded once per image id (on a surface smaller than the
// design, pictures of files at its pixel scale; clamped to their edges, no
// mipmaps; where the GPU takes no texture of a size other than a power of
// two, into the corner of one, its last row and column repeated beside it)
// and dropped when freed or not drawn for a while; on a
// surface the texture cache's pictures are also uploaded ahead of their
// first draw, one a frame, and kept while they are cached. When the context
// is lost (a paused phone's surface), contextLost() forgets every upload and
// GL object, and the next frames make them again in the new context.
//
// Every call, the destructor too, needs the context current.

#include "engine/base/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/stage/Screen.h"
#include "platform/TextureUploads.h"
#include "platform/gles2/QuadBatch.h"

#include <memory>

namespace platform {

class Gles2Renderer : public engine::Renderer {
public:
    enum class Target {
        // Frames shown one after another: uploads are kept for ten seconds
        // undrawn, cached pictures prepared.
        surface,
        // Frames drawn only when asked for (shots): what a frame does not
        // draw gives its upload back.
        shots,
    };
    explicit Gles2Renderer(Target target);
    ~Gles2Renderer() override;
    Gles2Renderer(const Gles2Renderer&) = delete;
    Gles2Renderer& operator=(const Gles2Renderer&) = delete;

    // The pixel size of the framebuffer drawn into (the surface's size).
    void setSurfaceSize(int width, int height);
    // The context and everything made in it are gone: uploads, program and
    // buffers are forgotten (not deleted) and made again when next needed.
    void contextLost();

    void beginFrame() override;
    void drawImage(const engine::Image& image, const engine::Rect& src, const engine::Affine& toWorld,
                   float w, float h, engine::Rgba tint) override;
    void fillRect(const engine::Affine& toWorld, float w, float h, engine::Rgba color) override;
    // Draws what is collected; the host presents (swaps) the frame.
    void endFrame() override;
    void skipFrame() override;
    bool preparesPictures() const override { return target_ == Target::surface; }
    bool prepare(const engine::Image& image, bool upload) override;

    // False when the shader program cannot be made in the current context.
    bool isValid();
    // The drawn pixels (rows top to bottom) of the framebuffer.
    std::shared_ptr<engine::Image> readPixels();
    // True when pictures go into power-of-two textures (known once a frame
    // began).
    bool padsPictures() const { return padToPowersOfTwo_; }
    // Uploaded pictures currently held.
    size_t textureCount() const { return uploads_.count(); }
    size_t uploadedBytes() const override { return uploads_.bytes(); }
    // Draw calls the last frame made.
    size_t drawCalls() const { return lastDrawCalls_; }
    // The design area in surface pixels (origin top left) at the last frame.
    engine::Rect viewport() const { return view_->getViewportInFrame(); }

protected:
    void setClip(const engine::Rect* world) override;

private:
    // Makes the program, buffers and the white texel fills draw with.
    bool ready();
    struct Upload {
        GLuint texture;
        // The picture's share of its texture's width and height.
        float uScale, vScale;
        // The picture's size in the texture: its own, or less on a small surface.
        int width, height;
        // The texture's pixels (padding included).
        size_t bytes;
        uint64_t lastFrame;
        std::weak_ptr<const engine::Image> image;
    };
    // The picture's upload, made now if it has none; nullptr when it cannot be made.
    const Upload* uploadFor(const engine::Image& image);
    Upload upload(const engine::Image& image);
    static void deleteTexture(Upload& upload);
    // The quad (0, 0, w, h) of node space; uv in the corners' order, `texels`
    // the size of the picture's part drawn (0 x 0 for a fill).
    void drawQuad(GLuint texture, const float uv[4][2], engine::Size texels, const engine::Affine& toWorld,
                  float w, float h, engine::Rgba color);

    Target target_;
    int width_ = 0, height_ = 0;
    // Holds the frame size and design size for the show-all mapping.
    engine::RefPtr<engine::Screen> view_;
    QuadBatch batch_;
    GLuint white_ = 0;
    GLint maxTextureSize_ = 0;
    bool padToPowersOfTwo_ = false;
    TextureUploads<Upload> uploads_;
    // The surface's pixels per design unit, at most 1, that uploads are made at
    // (always 1 for shots).
    float uploadScale_ = 1;
    size_t lastDrawCalls_ = 0;
};

} // namespace platform
