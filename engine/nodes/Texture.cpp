#include "engine/nodes/Texture.h"

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace engine {

namespace {
// Advances with every use, so stamps order the uses.
uint64_t gUseClock = 0;
} // namespace

Texture* Texture::createWithImage(ImagePtr image) {
    auto* t = new Texture();
    t->image_ = std::move(image);
    t->releaseLater();
    return t;
}

void Texture::markUsed() {
    lastUsed_ = ++gUseClock;
}

Size Texture::getContentSize() const {
    return image_ ? Size(float(image_->width), float(image_->height)) : Size();
}

// ---- Textures ----

Textures* Textures::getInstance() {
    static auto* cache = new Textures();
    return cache;
}

void Textures::setTwinSuffix(const std::string& suffix) {
    if (suffix == twinSuffix_) return;
    twinSuffix_ = suffix;
    resolved_.clear();
}

const std::string& Textures::resolve(const std::string& name) {
    if (twinSuffix_.empty()) return name;
    auto found = resolved_.find(name);
    if (found != resolved_.end()) return found->second;
    const auto dot = name.rfind('.');
    const auto slash = name.rfind('/');
    std::string twin = name;
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        twin.insert(dot, twinSuffix_);
    else
        twin += twinSuffix_;
    return resolved_.emplace(name, Files::getInstance()->exists(twin) ? twin : name).first->second;
}

Texture* Textures::load(const std::string& name) {
    if (name.empty()) return nullptr;
    const std::string& file = resolve(name);
    if (auto* t = textures_.at(file)) {
        t->markUsed();
        return t;
    }
    if (missing_.count(file)) return nullptr;
    auto* files = Files::getInstance();
    ImagePtr image = files->exists(file) ? Platform::images().open(file) : nullptr;
    if (!image) {
        missing_.insert(file);
        return nullptr;
    }
    auto* t = Texture::createWithImage(std::move(image));
    t->markUsed();
    textures_.insert(file, t);
    bytes_ += t->byteSize();
    dropOverBudget();
    return t;
}

void Textures::setBudgetBytes(size_t bytes) {
    budget_ = bytes;
    dropOverBudget();
}

void Textures::dropOverBudget() {
    if (bytes_ <= budget_) return;
    // Only pictures no node holds any more can go: dropping a held one would
    // free nothing and load a second copy when it is asked for again.
    std::vector<std::pair<uint64_t, std::string>> idle;
    for (const auto& [name, t] : textures_)
        if (t->getReferenceCount() == 1) idle.emplace_back(t->lastUsed_, name);
    std::sort(idle.begin(), idle.end());
    for (const auto& [used, name] : idle) {
        if (bytes_ <= budget_) break;
        bytes_ -= textures_.at(name)->byteSize();
        textures_.erase(name);
    }
}

void Textures::prepare(Renderer& renderer) {
    bool uploaded = false;
    for (bool held : {true, false})
        for (const auto& [name, t] : textures_)
            if (t->image_ && (t->getReferenceCount() > 1) == held)
                uploaded = renderer.prepare(*t->image_, !uploaded) || uploaded;
}

Texture* Textures::find(const std::string& name) const {
    if (twinSuffix_.empty()) return textures_.at(name);
    auto found = resolved_.find(name);
    return textures_.at(found != resolved_.end() ? found->second : name);
}

Texture* Textures::placeholder() {
    if (!placeholder_) {
        auto img = Image::make(64, 64);
        for (size_t i = 0; i < img->pixels.size(); ++i) img->pixels[i] = Image::kPlaceholderRgba[i % 4];
        placeholder_ = Texture::createWithImage(img);
    }
    return placeholder_.get();
}

Texture* Textures::loadOrPlaceholder(const std::string& name) {
    if (Texture* t = load(name)) return t;
    if (loggedMissing_.insert(name).second) logWarning("sprites", "missing picture " + name);
    return placeholder();
}

void Textures::clear() {
    textures_.clear();
    bytes_ = 0;
    missing_.clear();
    resolved_.clear();
}

// ---- AtlasFrame and FrameAtlas ----

AtlasFrame* AtlasFrame::create(Texture* texture, const Rect& rect) {
    auto* f = new AtlasFrame();
    f->texture_ = texture;
    f->rect_ = rect;
    f->releaseLater();
    return f;
}

FrameAtlas* FrameAtlas::getInstance() {
    static auto* cache = new FrameAtlas();
    return cache;
}

namespace {
// "{{x,y},{w,h}}"
bool parseRect(const std::string& s, Rect& r) {
    float x, y, w, h;
    // Blanks in the format match any white space or none. "{{2,4},{30,16}}" gives x 2, y 4, width
    // 30, height 16; with fewer than four numbers r is left untouched.
    if (std::sscanf(s.c_str(), " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) return false;
    r = Rect(x, y, w, h);
    return true;
}

std::string directoryOf(const std::string& path) {
    auto slash = path.rfind('/');
    // The slash is kept, so "ui/icons.plist" gives "ui/" and a file name can be appended directly.
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}
} // namespace

bool FrameAtlas::addSheet(const std::string& plist) {
    if (loadedSheets_.count(plist)) return true;
    Dict sheet = Files::getInstance()->readDict(plist);
    auto frames = sheet.find("frames");
    if (frames == sheet.end()) return false;
    std::string picture;
    auto meta = sheet.find("metadata");
    if (meta != sheet.end()) {
        auto& m = meta->second.asDict();
        auto name = m.find("textureFileName");
        if (name != m.end()) picture = directoryOf(plist) + name->second.asString();
    }
    if (picture.empty()) picture = plist.substr(0, plist.rfind('.')) + ".png";
    Texture* texture = Textures::getInstance()->load(picture);
    if (!texture) {
        logWarning("sprites", "sheet picture missing: " + picture);
        return false;
    }
    for (const auto& [name, entry] : frames->second.asDict()) {
        const auto& e = entry.asDict();
        auto rect = e.find("frame");
        if (rect == e.end()) rect = e.find("textureRect");
        Rect r;
        if (rect == e.end() || !parseRect(rect->second.asString(), r)) continue;
        addFrame(AtlasFrame::create(texture, r), name);
    }
    loadedSheets_.insert(plist);
    return true;
}

AtlasFrame* FrameAtlas::findFrame(const std::string& name) const {
    return frames_.at(name);
}

void FrameAtlas::addFrame(AtlasFrame* frame, const std::string& name) {
    frames_.insert(name, frame);
}

void FrameAtlas::clear() {
    frames_.clear();
    loadedSheets_.clear();
}

// ---- Animation ----

Animation* Animation::create() {
    auto* a = new Animation();
    a->releaseLater();
    return a;
}

void Animation::addFrameFromFile(const std::string& name) {
    auto* cache = Textures::getInstance();
    Texture* t = cache->load(name);
    if (!t) t = cache->placeholder();
    Size s = t->getContentSize();
    frames_.pushBack(AtlasFrame::create(t, Rect(0, 0, s.width, s.height)));
}

} // namespace engine
