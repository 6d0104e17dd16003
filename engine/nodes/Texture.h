#pragma once
// Textures (decoded pictures), sprite frames (a rectangle of a texture) and
// their caches, and frame animations.

#include "engine/base/Geometry.h"
#include "engine/base/RefMap.h"
#include "engine/platform/Image.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class Renderer;

class Texture : public Ref {
public:
    static Texture* createWithImage(ImagePtr image);
    const ImagePtr& getImage() const { return image_; }
    Size getContentSize() const;
    // Bytes of the pixels once decoded (what a renderer's upload takes).
    size_t byteSize() const { return image_ ? image_->byteSize() : 0; }
    // Stamps the picture as drawn now; the texture cache drops the pictures
    // drawn longest ago first.
    void markUsed();

private:
    friend class Textures;
    Texture() = default;
    ImagePtr image_;
    uint64_t lastUsed_ = 0;
};

// Loads each picture once by name, relative to the asset root (its size from
// the file's header; renderers decode its pixels when they first draw it),
// and keeps it while the pictures' pixels fit a budget: past the budget, the
// pictures that nothing but the cache holds are dropped with their renderer
// uploads, least recently drawn first, and a picture needed again is loaded
// again.
//
// A picture may have twins: with a twin suffix set ("_en"), the name
// "dir/pic.png" is read from "dir/pic_en.png" when that file exists, and
// from "dir/pic.png" itself otherwise. Nodes keep the name they were given.
class Textures {
public:
    // Until the application sets its own budget.
    static constexpr size_t kDefaultBudgetBytes = size_t(64) << 20;
    static Textures* getInstance();
    // nullptr when the file is missing or is not a picture (its header is no
    // PNG's or JPEG's and it does not decode).
    Texture* load(const std::string& name);
    Texture* find(const std::string& name) const;
    // The 64 x 64 magenta picture shown for a missing file.
    Texture* placeholder();
    // The picture, or the placeholder when it is missing (its name is logged
    // once per process).
    Texture* loadOrPlaceholder(const std::string& name);
    void clear();
    // "" (no twins) at first.
    void setTwinSuffix(const std::string& suffix);
    const std::string& getTwinSuffix() const { return twinSuffix_; }
    // The file a picture (or a video) name is read from under the twin suffix.
    const std::string& resolve(const std::string& name);
    void setBudgetBytes(size_t bytes);
    size_t getBudgetBytes() const { return budget_; }
    // Bytes of the pixels of the cached pictures once decoded.
    size_t cachedBytes() const { return bytes_; }
    size_t textureCount() const { return textures_.size(); }
    // Lets a renderer that prepares pictures keep the uploads of every cached
    // picture and upload one more a frame: first the pictures nodes hold
    // (the rooms of the area off the scene), then the others.
    void prepare(Renderer& renderer);

private:
    void dropOverBudget();

    RefMap<Texture*> textures_;
    size_t bytes_ = 0;
    size_t budget_ = kDefaultBudgetBytes;
    std::unordered_set<std::string> missing_;
    std::unordered_set<std::string> loggedMissing_;
    std::string twinSuffix_;
    std::unordered_map<std::string, std::string> resolved_;
    RefPtr<Texture> placeholder_;
};

class AtlasFrame : public Ref {
public:
    // rect: pixels of the texture, top-left origin.
    static AtlasFrame* create(Texture* texture, const Rect& rect);
    Texture* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    Size getOriginalSize() const { return rect_.size; }

private:
    AtlasFrame() = default;
    RefPtr<Texture> texture_;
    Rect rect_;
};

// Frames of sprite sheets: a property list with a "frames" dictionary whose
// entries hold a "frame" rectangle "{{x,y},{w,h}}", and a "metadata"
// dictionary naming the sheet's picture in "textureFileName".
class FrameAtlas {
public:
    static FrameAtlas* getInstance();
    // Returns false (and logs) when the sheet or its picture cannot be read.
    bool addSheet(const std::string& plist);
    AtlasFrame* findFrame(const std::string& name) const;
    void addFrame(AtlasFrame* frame, const std::string& name);
    void clear();

private:
    RefMap<AtlasFrame*> frames_;
    std::unordered_set<std::string> loadedSheets_;
};

class Animation : public Ref {
public:
    static Animation* create();
    void addFrame(AtlasFrame* frame) { frames_.pushBack(frame); }
    // Adds a frame made from a whole picture file.
    void addFrameFromFile(const std::string& name);
    void setDelayPerUnit(float d) { delay_ = d; }
    const RefVector<AtlasFrame>& getFrames() const { return frames_; }
    float getDuration() const { return delay_ * float(frames_.size()); }

private:
    Animation() = default;
    RefVector<AtlasFrame> frames_;
    float delay_ = 0;
};

} // namespace engine
