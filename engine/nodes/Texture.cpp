/*
 * Loads pictures by name, shares them between nodes and drops idle ones when their pixels exceed a
 * budget. Reference counts decide what is idle: a texture that only the cache's map holds can go,
 * while one held by a sprite or a frame stays. Sprite sheets load their picture through the same
 * texture cache and turn each readable entry into a named frame. Animations collect such frames
 * with a delay and a loop count.
 */
#include "engine/nodes/Texture.h"

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/FileUtils.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace engine {

namespace {
// Advances with every use, so stamps order the uses.
uint64_t gUseClock = 0;
} // namespace

Texture2D* Texture2D::createWithImage(ImagePtr image) {
    auto* t = new Texture2D();
    t->image_ = std::move(image);
    t->autorelease();
    return t;
}

void Texture2D::markUsed() {
    lastUsed_ = ++gUseClock;
}

Size Texture2D::getContentSize() const {
    return image_ ? Size(float(image_->width), float(image_->height)) : Size();
}

// ---- TextureCache ----

TextureCache* TextureCache::getInstance() {
    static auto* cache = new TextureCache();
    return cache;
}

// The returned pointer does not count as a holder: a later load may drop the picture, so a caller
// that keeps it must retain it.
Texture2D* TextureCache::addImage(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto* t = textures_.at(name)) {
        t->markUsed();
        return t;
    }
    // A failed name is remembered, so the disk is not searched again until removeAllTextures
    // clears the set.
    if (missing_.count(name)) return nullptr;
    auto* files = FileUtils::getInstance();
    ImagePtr image =
        files->isFileExist(name) ? Platform::images().open(files->fullPathForFilename(name)) : nullptr;
    if (!image) {
        missing_.insert(name);
        return nullptr;
    }
    auto* t = Texture2D::createWithImage(std::move(image));
    t->markUsed();
    textures_.insert(name, t);
    bytes_ += t->byteSize();
    // The new texture still has the reference its pending autorelease will give up, besides the
    // map's, so its count is above 1 and this call does not drop it.
    dropOverBudget();
    return t;
}

void TextureCache::setBudgetBytes(size_t bytes) {
    budget_ = bytes;
    dropOverBudget();
}

// Can end above the budget when nodes hold the rest. With a 64 MiB budget and five 2048 x 2048
// pictures of 16 MiB each, dropping one idle picture gives 64 and the loop stops.
void TextureCache::dropOverBudget() {
    if (bytes_ <= budget_) return;
    // Only pictures no node holds any more can go: dropping a held one would
    // free nothing and load a second copy when it is asked for again.
    std::vector<std::pair<uint64_t, std::string>> idle;
    // Names are copied out first, because erasing from the map while walking it would break the
    // walk.
    for (const auto& [name, t] : textures_)
        if (t->getReferenceCount() == 1) idle.emplace_back(t->lastUsed_, name);
    std::sort(idle.begin(), idle.end());
    for (const auto& [used, name] : idle) {
        if (bytes_ <= budget_) break;
        // The size must be read before the erase, which frees the texture.
        bytes_ -= textures_.at(name)->byteSize();
        textures_.erase(name);
    }
}

void TextureCache::prepare(Renderer& renderer) {
    bool uploaded = false;
    // Held pictures get the first pass. The renderer is called for every picture with an image,
    // even after an upload, because the call stands left of the ||; from then on it is passed
    // false and may not upload another.
    for (bool held : {true, false})
        for (const auto& [name, t] : textures_)
            if (t->image_ && (t->getReferenceCount() > 1) == held)
                uploaded = renderer.prepare(*t->image_, !uploaded) || uploaded;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    return textures_.at(name);
}

Texture2D* TextureCache::placeholder() {
    // Made on first use and kept outside textures_, so it is not in the budget and survives
    // removeAllTextures. Sprites recognise it by its pointer.
    if (!placeholder_) {
        auto img = Image::make(64, 64);
        for (size_t i = 0; i < img->pixels.size(); ++i) img->pixels[i] = Image::kPlaceholderRgba[i % 4];
        placeholder_ = Texture2D::createWithImage(img);
    }
    return placeholder_.get();
}

Texture2D* TextureCache::addImageOrPlaceholder(const std::string& name) {
    if (Texture2D* t = addImage(name)) return t;
    // insert reports true only for a new name, which limits the log to one line per name.
    if (loggedMissing_.insert(name).second) logWarning("sprites", "missing picture " + name);
    return placeholder();
}

// Nodes keep the textures they hold, but asking for such a name again loads a second copy.
void TextureCache::removeAllTextures() {
    textures_.clear();
    bytes_ = 0;
    missing_.clear();
}

// ---- SpriteFrame and SpriteFrameCache ----

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    auto* f = new SpriteFrame();
    // The frame retains its texture, so a cached frame keeps the whole sheet picture from being
    // dropped.
    f->texture_ = texture;
    f->rect_ = rect;
    f->autorelease();
    return f;
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static auto* cache = new SpriteFrameCache();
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

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (loadedSheets_.count(plist)) return true;
    ValueMap sheet = FileUtils::getInstance()->getValueMapFromFile(plist);
    auto frames = sheet.find("frames");
    if (frames == sheet.end()) return false;
    std::string picture;
    auto meta = sheet.find("metadata");
    if (meta != sheet.end()) {
        auto& m = meta->second.asValueMap();
        auto name = m.find("textureFileName");
        if (name != m.end()) picture = directoryOf(plist) + name->second.asString();
    }
    // Without a name in the metadata, "ui/icons.plist" falls back to "ui/icons.png".
    if (picture.empty()) picture = plist.substr(0, plist.rfind('.')) + ".png";
    Texture2D* texture = TextureCache::getInstance()->addImage(picture);
    if (!texture) {
        logWarning("sprites", "sheet picture missing: " + picture);
        return false;
    }
    for (const auto& [name, entry] : frames->second.asValueMap()) {
        const auto& e = entry.asValueMap();
        auto rect = e.find("frame");
        if (rect == e.end()) rect = e.find("textureRect");
        Rect r;
        // An entry without a readable rectangle is skipped; the rest of the sheet still loads.
        if (rect == e.end() || !parseRect(rect->second.asString(), r)) continue;
        addSpriteFrame(SpriteFrame::create(texture, r), name);
    }
    // Marked only on success, so a failed sheet can be tried again.
    loadedSheets_.insert(plist);
    return true;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    return frames_.at(name);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    frames_.insert(name, frame);
}

void SpriteFrameCache::removeAllSpriteFrames() {
    frames_.clear();
    // Cleared together with the frames, or a later load would report success without bringing them
    // back.
    loadedSheets_.clear();
}

// ---- Animation ----

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const RefVector<SpriteFrame>& frames, float delayPerUnit,
                                             unsigned loops) {
    auto* a = create();
    a->frames_ = frames;
    a->delay_ = delayPerUnit;
    a->loops_ = loops;
    return a;
}

void Animation::addSpriteFrameWithFile(const std::string& name) {
    auto* cache = TextureCache::getInstance();
    Texture2D* t = cache->addImage(name);
    // A missing picture still adds a frame, so the animation's length does not change.
    if (!t) t = cache->placeholder();
    Size s = t->getContentSize();
    frames_.pushBack(SpriteFrame::create(t, Rect(0, 0, s.width, s.height)));
}

} // namespace engine
