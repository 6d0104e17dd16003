#pragma once
// Sprites: a texture or sprite frame drawn over the node's content size.

#include "engine/nodes/Node.h"
#include "engine/nodes/Texture.h"

namespace engine {

class Sprite : public Node {
public:
    // An empty name gives an empty sprite that draws nothing; a missing
    // picture shows the magenta placeholder and logs its name once.
    static Sprite* create(const std::string& file);
    static Sprite* create();
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithFrame(AtlasFrame* frame);
    // From the sprite frame cache; nullptr when the frame is unknown.
    static Sprite* createWithFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture* texture);
    bool initWithFrame(AtlasFrame* frame);

    // Changes the picture; the content size follows the new picture.
    void setTexture(const std::string& file);
    void setTexture(Texture* texture);
    void setFrame(AtlasFrame* frame);
    void setFrame(const std::string& frameName);
    Texture* getTexture() const { return texture_; }
    AtlasFrame* getFrame();
    const Rect& getTextureRect() const { return rect_; }
    // The picture file this sprite shows ("" for frames and empty sprites).
    const std::string& getFileName() const { return file_; }
    bool isPlaceholder() const { return placeholder_; }

    void draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) override;

protected:
    RefPtr<Texture> texture_;
    Rect rect_;
    std::string file_;
    bool placeholder_ = false;
};

} // namespace engine
