#include "game/panels/CaptionPlate.h"

using namespace engine;

namespace {
const Rgba kPlate(34, 44, 64, 255);
const Rgba kWord(240, 240, 232, 255);
} // namespace

Label* addCaptionPlate(Node* button, const std::string& text) {
    const Size face = button->getContentSize();
    const Size inner(std::max(1.0f, face.width - 2 * captionPlateInset),
                     std::max(1.0f, face.height - 2 * captionPlateInset));
    auto* plate = ColorLayer::create(kPlate, inner.width, inner.height);
    plate->setPosition(captionPlateInset, captionPlateInset);
    button->addChild(plate, 1);
    auto* word =
        Label::create(text, "Arial", captionTextSize, inner, TextHAlignment::CENTER, TextVAlignment::CENTER);
    word->setTextColor(kWord);
    word->setAnchorPoint(Vec2(0, 0));
    plate->addChild(word);
    return word;
}
