#include "engine/platform/Platform.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

std::shared_ptr<Image> Image::make(int w, int h) {
    static std::atomic<uint64_t> nextId{1};
    auto img = std::make_shared<Image>();
    img->width = w;
    img->height = h;
    img->pixels.assign(size_t(w) * size_t(h) * 4, 0);
    img->id = nextId++;
    return img;
}

void Renderer::pushClip(const Rect& world) {
    Rect r = world;
    if (!clips_.empty()) {
        const Rect& outer = clips_.back();
        float x0 = std::max(r.getMinX(), outer.getMinX()), y0 = std::max(r.getMinY(), outer.getMinY());
        float x1 = std::min(r.getMaxX(), outer.getMaxX()), y1 = std::min(r.getMaxY(), outer.getMaxY());
        r = Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
    }
    clips_.push_back(r);
    setClip(&clips_.back());
}

void Renderer::popClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    setClip(clips_.empty() ? nullptr : &clips_.back());
}

namespace {

class NullImages : public ImageLoader {
public:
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
        int lines = 1;
        float lineWidth = 0;
        for (char c : utf8) {
            if (c == '\n') {
                ++lines;
                lineWidth = 0;
                continue;
            }
            lineWidth += style.size * 0.5f;
            if (style.dimensions.width > 0 && lineWidth > style.dimensions.width) {
                ++lines;
                lineWidth = style.size * 0.5f;
            }
        }
        return lines;
    }
};

class NullRenderer : public Renderer {
public:
    void beginFrame() override {}
    void drawImage(const Image&, const Rect&, const Affine&, float, float, Color4B) override {}
    void fillRect(const Affine&, float, float, Color4B) override {}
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
        return true;
    }
};

NullImages gNullImages;
NullText gNullText;
NullRenderer gNullRenderer;
NullAudio gNullAudio;
LogUrls gLogUrls;

ImageLoader* gImages = &gNullImages;
TextRasterizer* gText = &gNullText;
Renderer* gRenderer = &gNullRenderer;
AudioBackend* gAudio = &gNullAudio;
UrlOpener* gUrls = &gLogUrls;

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

void Platform::setImageLoader(ImageLoader* p) {
    gImages = p ? p : &gNullImages;
}
void Platform::setTextRasterizer(TextRasterizer* p) {
    gText = p ? p : &gNullText;
}
void Platform::setRenderer(Renderer* p) {
    gRenderer = p ? p : &gNullRenderer;
}
void Platform::setAudioBackend(AudioBackend* p) {
    gAudio = p ? p : &gNullAudio;
}
void Platform::setUrlOpener(UrlOpener* p) {
    gUrls = p ? p : &gLogUrls;
}

} // namespace engine
