#include "engine/platform/Platform.h"

#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/ImageHeader.h"
#include "engine/platform/LineBreaker.h"
#include "engine/platform/ShrinkPixels.h"
#include "engine/stage/Stage.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace engine {

namespace {
std::shared_ptr<Image> sized(int w, int h) {
    // Ids start at 1, leaving the field's default 0 unused, and the atomic counter keeps them
    // unique across threads.
    static std::atomic<uint64_t> nextId{1};
    auto img = std::make_shared<Image>();
    img->width = w;
    img->height = h;
    img->id = nextId++;
    return img;
}
} // namespace

std::shared_ptr<Image> Image::make(int w, int h) {
    auto img = sized(w, h);
    img->pixels.assign(img->byteSize(), 0);
    return img;
}

std::shared_ptr<Image> Image::withSource(int w, int h, Source source) {
    auto img = sized(w, h);
    img->source_ = std::move(source);
    return img;
}

std::shared_ptr<Image> Image::ofFile(int w, int h, std::string file) {
    return withSource(w, h, [w, h, path = std::move(file)]() -> Pixels {
        ImagePtr decoded = Platform::images().load(path);
        if (decoded && decoded->width == w && decoded->height == h &&
            decoded->pixels.size() == size_t(w) * h * 4)
            return Pixels(decoded, &decoded->pixels);
        // Sized from its header, it keeps its place; the placeholder's colour
        // shows that its picture is broken, as for a missing file.
        logWarning("images", "cannot decode " + path + " again");
        auto broken = std::make_shared<std::vector<uint8_t>>(size_t(w) * h * 4);
        for (size_t i = 0; i < broken->size(); ++i) (*broken)[i] = kPlaceholderRgba[i % 4];
        return broken;
    });
}

Image::Pixels Image::readPixels() const {
    if (!source_) {
        // Shares the picture's ownership when it has one; a picture not
        // owned by a shared pointer outlives the call by the caller's care.
        std::shared_ptr<const Image> self = weak_from_this().lock();
        return self ? Pixels(self, &pixels) : Pixels(Pixels(), &pixels);
    }
    // One lock for every picture: it is held only to look at what was made.
    static std::mutex madeLock;
    {
        std::lock_guard lock(madeLock);
        if (Pixels held = made_.lock()) return held;
    }
    Pixels made = source_();
    if (made && made->size() == byteSize()) {
        std::lock_guard lock(madeLock);
        made_ = made;
        return made;
    }
    if (made) logWarning("images", "a picture's pixels came back at another size");
    return nullptr;
}

ImagePtr ImageLoader::open(const std::string& file) {
    int w = 0, h = 0;
    if (readImageSize(file, w, h)) return Image::ofFile(w, h, file);
    return load(file);
}

std::pair<int, int> Renderer::uploadSize(const Image& image, float scale) {
    if (!image.pixels.empty() || scale >= 1) return {image.width, image.height};
    return {shrunkSide(image.width, scale), shrunkSide(image.height, scale)};
}

// Keeps a nested clip inside its parent. With an outer clip of (0, 0, 100, 100), pushing (80, 20,
// 50, 50) gives (80, 20, 20, 50). Rectangles that do not meet get a zero width or height rather
// than a negative one.
void Renderer::pushClip(const Rect& world) {
    Rect r = world;
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        float x0 = std::max(r.getMinX(), outer.getMinX()), y0 = std::max(r.getMinY(), outer.getMinY());
        float x1 = std::min(r.getMaxX(), outer.getMaxX()), y1 = std::min(r.getMaxY(), outer.getMaxY());
        r = Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
    }
    clips_.push_back(r);
    // The pointer leads into clips_, which changes with each push and pop, so both pass a fresh
    // one.
    setClip(&clips_.back());
}

void Renderer::popClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    // The outer clip was already intersected when pushed, so it is restored as it is; null means
    // no clip.
    setClip(clips_.empty() ? nullptr : &clips_.back());
}

namespace {

class NullImages : public ImageLoader {
public:
    // Opening a PNG or JPEG with a readable header still gives its size; its pixels then come out
    // in the placeholder's colour.
    ImagePtr load(const std::string&) override { return nullptr; }
};

// Estimates sizes (half an em per byte of text) so layouts work without fonts.
class NullText : public TextRasterizer {
public:
    ImagePtr render(const std::string& utf8, const TextStyle& style) override {
        auto img = Image::make(1, 1);
        float w = style.dimensions.width > 0 ? style.dimensions.width : utf8.size() * style.size * 0.5f;
        float h = style.dimensions.height > 0 ? style.dimensions.height
                                              : style.size * 1.2f * countLines(utf8, style);
        img->width = std::max(1, int(std::ceil(w)));
        img->height = std::max(1, int(std::ceil(h)));
        img->pixels.clear();
        return img;
    }
    int countLines(const std::string& utf8, const TextStyle& style) override {
        const float em = style.size;
        auto lines = LineBreaker::lines(LineBreaker::curlQuotes(utf8), style.dimensions.width,
                                        [em](const std::string& piece) { return piece.size() * em * 0.5f; });
        return int(lines.size());
    }
};

class NullRenderer : public Renderer {
public:
    void beginFrame() override {}
    void drawImage(const Image&, const Rect&, const Affine&, float, float, Rgba) override {}
    void fillRect(const Affine&, float, float, Rgba) override {}
    void endFrame() override {}
};

class NullAudio : public AudioBackend {
public:
    void playMusic(const std::string&, bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}
    bool isMusicPlaying() override { return false; }
    unsigned playEffect(const std::string&, bool, float, float, float) override { return 0; }
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void setEffectsVolume(float) override {}
};

class LogUrls : public UrlOpener {
public:
    bool openUrl(const std::string& url) override {
        logLine("url", "open " + url);
        // Reports success, so callers carry on as if the page had opened.
        return true;
    }
};

class NoMotionSensor : public MotionSensor {
public:
    void setListening(bool) override {}
};

NullImages gNullImages;
NullText gNullText;
NullRenderer gNullRenderer;
NullAudio gNullAudio;
LogUrls gLogUrls;
NoMotionSensor gNoMotionSensor;

ImageLoader* gImages = &gNullImages;
TextRasterizer* gText = &gNullText;
Renderer* gRenderer = &gNullRenderer;
AudioBackend* gAudio = &gNullAudio;
UrlOpener* gUrls = &gLogUrls;
MotionSensor* gMotionSensor = &gNoMotionSensor;

} // namespace

ImageLoader& Platform::images() {
    return *gImages;
}
TextRasterizer& Platform::text() {
    return *gText;
}
Renderer& Platform::renderer() {
    return *gRenderer;
}
AudioBackend& Platform::audio() {
    return *gAudio;
}
UrlOpener& Platform::urls() {
    return *gUrls;
}
MotionSensor& Platform::motionSensor() {
    return *gMotionSensor;
}

void Platform::setImageLoader(ImageLoader* p) {
    gImages = p ? p : &gNullImages;
}
void Platform::setTextRasterizer(TextRasterizer* p) {
    gText = p ? p : &gNullText;
}
void Platform::setRenderer(Renderer* p) {
    gRenderer = p ? p : &gNullRenderer;
    // The new renderer has shown nothing yet.
    if (Stage::exists()) Stage::getInstance()->requestRedraw();
}
void Platform::setAudioBackend(AudioBackend* p) {
    gAudio = p ? p : &gNullAudio;
}
void Platform::setUrlOpener(UrlOpener* p) {
    gUrls = p ? p : &gLogUrls;
}
void Platform::setMotionSensor(MotionSensor* p) {
    gMotionSensor = p ? p : &gNoMotionSensor;
    if (Stage::exists())
        gMotionSensor->setListening(Stage::getInstance()->getEventDispatcher()->listensToAcceleration());
}

} // namespace engine
