#include "platform/gles2/Gles2Renderer.h"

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
// surface ten seconds (the pictures the texture cache keeps are prepared
// every frame, so they stay); for shots a frame is drawn only when asked
// for, so what the last one did not draw goes.
constexpr uint64_t kSurfaceIdleFrames = 600;
constexpr uint64_t kShotIdleFrames = 1;
// How far from a texel a pixel may be for a picture to count as drawn pixel
// for texel.
constexpr float kSnapSlack = 0.01f;

// Any size is allowed in core OpenGL ES 2 only without mipmaps and with
// coordinates clamped to the edge.
void setSampling() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GLuint makeTexture(int width, int height, const void* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    setSampling();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return texture;
}

int powerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

// Whether the GPU takes a texture of a size other than a power of two.
bool takesAnySize() {
    while (glGetError() != GL_NO_ERROR) {
    }
    const uint8_t pixels[3 * 3 * 4] = {};
    GLuint probe = makeTexture(3, 3, pixels);
    const bool taken = glGetError() == GL_NO_ERROR;
    glDeleteTextures(1, &probe);
    return taken;
}

// The picture into the corner of a power-of-two texture, its last column and
// row repeated once beside it, so that filtering at its edges samples what
// clamping would.
GLuint makePaddedTexture(int width, int height, int textureWidth, int textureHeight, const uint8_t* rgba) {
    GLuint texture = makeTexture(textureWidth, textureHeight, nullptr);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const size_t stride = size_t(width) * 4;
    if (width < textureWidth) {
        std::vector<uint8_t> column(size_t(height) * 4);
        for (int y = 0; y < height; ++y)
            std::memcpy(&column[size_t(y) * 4], rgba + y * stride + stride - 4, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, width, 0, 1, height, GL_RGBA, GL_UNSIGNED_BYTE, column.data());
    }
    if (height < textureHeight) {
        std::vector<uint8_t> row(rgba + (height - 1) * stride, rgba + height * stride);
        if (width < textureWidth) row.insert(row.end(), row.end() - 4, row.end());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, height, GLsizei(row.size() / 4), 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        row.data());
    }
    return texture;
}
} // namespace

Gles2Renderer::Gles2Renderer(Target target)
    : target_(target), view_(engine::Screen::create()),
      uploads_(target == Target::surface ? kSurfaceIdleFrames : kShotIdleFrames, deleteTexture) {}

void Gles2Renderer::deleteTexture(Upload& upload) {
    if (upload.texture) glDeleteTextures(1, &upload.texture);
}

Gles2Renderer::~Gles2Renderer() {
    uploads_.dropAll();
    if (white_) glDeleteTextures(1, &white_);
}

void Gles2Renderer::setSurfaceSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

void Gles2Renderer::contextLost() {
    uploads_.forget();
    white_ = 0;
    batch_.forget();
}

bool Gles2Renderer::ready() {
    if (batch_.isReady()) return true;
    if (!batch_.create()) return false;
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = makeTexture(1, 1, white);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    padToPowersOfTwo_ = !takesAnySize();
    return true;
}

bool Gles2Renderer::isValid() {
    return ready();
}

void Gles2Renderer::beginFrame() {
    if (!ready()) return;
    batch_.bind();
    batch_.resetDrawCalls();
    view_->setFrameSize({float(width_), float(height_)});
    view_->setDesignSize(engine::Stage::getInstance()->getDesignSize());
    // Uploads made for another surface size go, to be made again at this one.
    const float scale = target_ == Target::surface && width_ > 0 ? std::min(1.f, view_->getScale()) : 1.f;
    if (scale != uploadScale_) {
        uploadScale_ = scale;
        uploads_.dropAll();
    }
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    setClip(nullptr);
}

void Gles2Renderer::setClip(const engine::Rect* world) {
    if (!batch_.isReady()) return;
    batch_.flush();
    // Nothing is drawn into the bars, nor outside the world rectangle.
    const engine::Rect r = view_->clipInFrame(world);
    const int left = int(r.origin.x), top = int(r.origin.y), width = int(r.size.width),
              height = int(r.size.height);
    // The scissor counts rows from the bottom.
    glScissor(left, height_ - top - height, width, height);
}

const Gles2Renderer::Upload* Gles2Renderer::uploadFor(const engine::Image& image) {
    const Upload& upload =
        uploads_.get(image, [this](const engine::Image& picture) { return this->upload(picture); });
    return upload.texture ? &upload : nullptr;
}

Gles2Renderer::Upload Gles2Renderer::upload(const engine::Image& image) {
    // A picture with a source is decoded here and its pixels go again once
    // uploaded: the upload is the only copy kept. One that cannot be made is
    // remembered as such, so it is not decoded again every frame.
    Upload upload{0, 1, 1, image.width, image.height, 0, 0, image.weak_from_this()};
    // On a surface smaller than the design pictures of files go up at its pixel scale.
    std::tie(upload.width, upload.height) = uploadSize(image, uploadScale_);
    const int textureWidth = padToPowersOfTwo_ ? powerOfTwoAtLeast(upload.width) : upload.width;
    const int textureHeight = padToPowersOfTwo_ ? powerOfTwoAtLeast(upload.height) : upload.height;
    if (textureWidth > maxTextureSize_ || textureHeight > maxTextureSize_) {
        engine::logError("gles2", "a picture of " + std::to_string(image.width) + " x " +
                                      std::to_string(image.height) + " is larger than the GPU's textures");
        return upload;
    }
    engine::Image::Pixels pixels = image.readPixels();
    if (!pixels || image.width <= 0 || image.height <= 0 || pixels->size() < image.byteSize()) return upload;
    std::vector<uint8_t> shrunk;
    const uint8_t* rgba = pixels->data();
    if (upload.width != image.width || upload.height != image.height) {
        shrunk = engine::shrinkPixels(rgba, image.width, image.height, upload.width, upload.height);
        rgba = shrunk.data();
    }
    if (padToPowersOfTwo_) {
        upload.texture = makePaddedTexture(upload.width, upload.height, textureWidth, textureHeight, rgba);
        upload.uScale = float(upload.width) / float(textureWidth);
        upload.vScale = float(upload.height) / float(textureHeight);
    } else {
        upload.texture = makeTexture(upload.width, upload.height, rgba);
    }
    upload.bytes = size_t(textureWidth) * size_t(textureHeight) * 4;
    return upload;
}

bool Gles2Renderer::prepare(const engine::Image& image, bool upload) {
    return uploads_.prepare(image, upload && ready(),
                            [this](const engine::Image& picture) { return this->upload(picture); });
}

void Gles2Renderer::drawQuad(GLuint texture, const float uv[4][2], engine::Size texels,
                             const engine::Affine& toWorld, float w, float h, engine::Rgba color) {
    const uint8_t rgba[4] = {color.r, color.g, color.b,
                             uint8_t(std::lround(color.a * std::clamp(globalAlpha_, 0.f, 1.f)))};
    if (rgba[3] == 0 || w == 0 || h == 0 || width_ == 0 || height_ == 0) return;
    const engine::Vec2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    engine::Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = view_->convertDesignToFrame(toWorld.apply(corners[i]));
    // A picture drawn upright pixel for texel is moved onto whole pixels:
    // between them, filtering would blur every texel over two pixels.
    if (texels.width != 0 && p[0].y == p[1].y && p[1].x == p[2].x &&
        std::abs(std::abs(p[1].x - p[0].x) - texels.width) < kSnapSlack &&
        std::abs(std::abs(p[3].y - p[0].y) - texels.height) < kSnapSlack) {
        const engine::Vec2 shift{std::round(p[0].x) - p[0].x, std::round(p[0].y) - p[0].y};
        for (auto& corner : p) corner = {corner.x + shift.x, corner.y + shift.y};
    }
    QuadBatch::Corner quad[4];
    for (int i = 0; i < 4; ++i)
        quad[i] = {2 * p[i].x / float(width_) - 1, 1 - 2 * p[i].y / float(height_), uv[i][0], uv[i][1]};
    batch_.add(texture, quad, rgba);
}

void Gles2Renderer::drawImage(const engine::Image& image, const engine::Rect& src,
                              const engine::Affine& toWorld, float w, float h, engine::Rgba tint) {
    if (!batch_.isReady()) return;
    const Upload* upload = uploadFor(image);
    if (!upload) return;
    const float uUnit = upload->uScale / float(image.width), vUnit = upload->vScale / float(image.height);
    float u0 = src.getMinX() * uUnit, u1 = src.getMaxX() * uUnit;
    float v0 = src.getMinY() * vUnit, v1 = src.getMaxY() * vUnit;
    // Node space has y up; the picture's rows run top to bottom.
    const float uv[4][2] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    // The part's size in the upload's texels, which may be fewer than the picture's pixels.
    const engine::Size texels{src.size.width * float(upload->width) / float(image.width),
                              src.size.height * float(upload->height) / float(image.height)};
    drawQuad(upload->texture, uv, texels, toWorld, w, h, tint);
}

void Gles2Renderer::fillRect(const engine::Affine& toWorld, float w, float h, engine::Rgba color) {
    if (!batch_.isReady()) return;
    const float uv[4][2] = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
    drawQuad(white_, uv, {}, toWorld, w, h, color);
}

void Gles2Renderer::endFrame() {
    if (!batch_.isReady()) return;
    batch_.flush();
    lastDrawCalls_ = batch_.drawCalls();
    skipFrame();
}

void Gles2Renderer::skipFrame() {
    uploads_.endFrame();
}

std::shared_ptr<engine::Image> Gles2Renderer::readPixels() {
    if (!batch_.isReady() || width_ == 0 || height_ == 0) return nullptr;
    batch_.flush();
    auto image = engine::Image::make(width_, height_);
    std::vector<uint8_t> rows(image->byteSize());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // The framebuffer's first row is the bottom one.
    const size_t stride = size_t(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::memcpy(image->pixels.data() + size_t(y) * stride, rows.data() + size_t(height_ - 1 - y) * stride,
                    stride);
    return image;
}

} // namespace platform
