#pragma once
// Text labels with a system font name or a TTF file, a size, optional fixed
// dimensions (wrapping within the width), alignment, colour and shadow.

#include "engine/nodes/Node.h"
#include "engine/platform/Platform.h"

namespace engine {

class Label : public Node {
public:
    static Label* create();
    static Label* create(const std::string& text, const std::string& font, float size,
                         const Size& dimensions = Size(), TextHAlignment h = TextHAlignment::LEFT,
                         TextVAlignment v = TextVAlignment::TOP);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setDimensions(float w, float h);
    Size getDimensions() const { return style_.dimensions; }
    void setHorizontalAlignment(TextHAlignment h);
    void setTextColor(const Rgba& c);
    // blurRadius > 0 softens the shadow by spreading it over that many points.
    void enableShadow(const Rgba& color = Rgba(0, 0, 0, 128), const Size& offset = Size(2, -2),
                      int blurRadius = 0);
    // Lines the text takes within its width.
    int getLineCount();

    void draw(Renderer& renderer, const Affine& toWorld, uint8_t opacity) override;

private:
    void refresh();
    // The blurred shadow as one picture, made again only when the text's
    // picture or the shadow changed.
    const Image& blurredShadow();
    std::string text_;
    TextStyle style_;
    ImagePtr image_;
    ImagePtr blurredShadow_;
    bool dirty_ = true;
    bool shadow_ = false;
    Rgba shadowColor_;
    Size shadowOffset_;
    int shadowBlur_ = 0;
};

} // namespace engine
