#pragma once
// A nine-slice sprite: the picture is cut into a 3 x 3 grid by its cap
// insets; the corners keep their size, the edges stretch along one axis and
// the centre along both when the content size changes. Panels and scalable
// buttons of any size are drawn from one small picture this way.

#include "engine/nodes/Node.h"
#include "engine/nodes/Texture.h"

namespace engine {

class NineSliceSprite : public Node {
public:
    // capInsets is the centre piece in picture pixels (top-left origin); an
    // empty rectangle cuts a third off each side. The content size starts as
    // the picture's size. A missing picture shows the sprite placeholder, an
    // empty name draws nothing.
    static NineSliceSprite* create(const std::string& file, const Rect& capInsets = Rect());
    static NineSliceSprite* create();
    bool init() override;
    bool initWithFile(const std::string& file, const Rect& capInsets = Rect());

    void setCapInsets(const Rect& capInsets);
    // The picture's own size.
    Size getOriginalSize() const;
    Texture* getTexture() const { return texture_; }
    const std::string& getFileName() const { return file_; }

    void draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) override;

private:
    RefPtr<Texture> texture_;
    std::string file_;
    Rect insets_;
};

} // namespace engine
