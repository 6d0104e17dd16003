#pragma once
// The services a platform backend supplies to the engine. The engine holds one
// implementation of each; until a backend installs its own, null services are
// used (no pictures, estimated text sizes, no sound, nothing drawn).

#include "engine/base/Geometry.h"
#include "engine/platform/Image.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

// Decodes picture files (PNG, JPEG) into RGBA images. Files are asset names,
// read through the asset source, or absolute paths (see Files).
class ImageLoader {
public:
    virtual ~ImageLoader() = default;
    // Decodes the whole file now; nullptr when it cannot be read or decoded.
    virtual ImagePtr load(const std::string& file) = 0;
    // The picture of a file, sized from the file's header, decoded through
    // load() only when its pixels are asked for. A file whose header is not a
    // PNG's or a JPEG's is decoded now. nullptr when neither works.
    virtual ImagePtr open(const std::string& file);
};

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TextStyle {
    std::string font; // a system font name ("Arial") or a TTF file path
    float size = 12;
    Size dimensions; // 0 x 0: one line as wide as the text; width > 0 wraps
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
};

// Lays out and rasterises text in white; labels tint it with their colour.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    virtual ImagePtr render(const std::string& utf8, const TextStyle& style) = 0;
    // Number of lines the text wraps to within the given width.
    virtual int countLines(const std::string& utf8, const TextStyle& style) = 0;
};

// Draws in design units (640 x 1136, origin lower left); the backend maps
// them to its pixels with the show-all letterbox.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() = 0;
    // Draws the part `src` (pixels, top-left origin) of the image onto the quad
    // spanned by the rectangle (0, 0, w, h) of the node space under `toWorld`.
    virtual void drawImage(const Image& image, const Rect& src, const Affine& toWorld, float w, float h,
                           Rgba tint) = 0;
    virtual void fillRect(const Affine& toWorld, float w, float h, Rgba color) = 0;
    // A renderer that keeps uploads from frame to frame (a window) prepares
    // the pictures the texture cache keeps, drawn or not, so that showing one
    // does not wait on decoding it; the others (nothing drawn, offscreen
    // shots) never do.
    virtual bool preparesPictures() const { return false; }
    // Keeps the picture's upload as if drawn; without one, uploads it when
    // `upload` is true. True when it uploaded it now.
    virtual bool prepare(const Image& image, bool upload) {
        (void)image;
        (void)upload;
        return false;
    }
    virtual void endFrame() = 0;
    // Bytes of the pictures' uploads the renderer holds now (texture memory).
    virtual size_t uploadedBytes() const { return 0; }
    // A frame went by without drawing (it would have looked like the last
    // one): what the renderer counts per frame goes on, nothing is presented.
    virtual void skipFrame() {}
    // Multiplies every alpha drawn (scene transitions fade whole scenes).
    void setGlobalAlpha(float a) { globalAlpha_ = a; }
    float getGlobalAlpha() const { return globalAlpha_; }
    // Drawing stays inside every rectangle pushed (world space) until it is
    // popped: a clipping scroll view pushes its view while its content draws.
    void pushClip(const Rect& world);
    void popClip();

protected:
    // The size a picture goes up at, `scale` target pixels per design unit: a
    // picture of a file on a target smaller than the design at that scale
    // (drawn no larger, it looks the same), a picture made in memory (a text,
    // a video frame) at its own.
    static std::pair<int, int> uploadSize(const Image& image, float scale);
    // The rectangle drawing is held to from now on; nullptr: no rectangle.
    virtual void setClip(const Rect* world) { (void)world; }
    float globalAlpha_ = 1;

private:
    std::vector<Rect> clips_;
};

// Files are asset names, read through the asset source, or absolute paths.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual bool isMusicPlaying() = 0;
    // Returns an effect id (0 when nothing plays).
    virtual unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool openUrl(const std::string& url) = 0;
};

// The device's motion sensor, switched on while something listens to
// acceleration (the event dispatcher turns it on with the first acceleration
// listener and off when the last one goes) so that it costs no battery
// otherwise. Samples reach the dispatcher in g, whatever the sensor measures.
class MotionSensor {
public:
    virtual ~MotionSensor() = default;
    virtual void setListening(bool on) = 0;
};

struct Platform {
    static ImageLoader& images();
    static TextRasterizer& text();
    static Renderer& renderer();
    static AudioBackend& audio();
    static UrlOpener& urls();
    static MotionSensor& motionSensor();

    // Backends install their services; nullptr restores the null service.
    // The caller keeps ownership.
    static void setImageLoader(ImageLoader* p);
    static void setTextRasterizer(TextRasterizer* p);
    static void setRenderer(Renderer* p);
    static void setAudioBackend(AudioBackend* p);
    static void setUrlOpener(UrlOpener* p);
    // The new sensor is told at once whether something listens.
    static void setMotionSensor(MotionSensor* p);
};

} // namespace engine
