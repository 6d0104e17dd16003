// Hotspots that speak, the memo stamp, and the list of tappable places that
// the desktop reveal key and the scripted player show.

#include "game/data/WordMap.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/dialogue/MemoStamp.h"
#include "game/explore/GameMainBaseLayer.h"
#include "game/items/LongTapMenu.h"

#include <cstdio>
#include <cstring>

using namespace engine;

namespace {

// revealAreas tells a tap area from an object by this file name alone, so a sprite created with
// another picture is listed as an object.
constexpr const char* tapAreaPicture = "GameMain/whitePoint.png";

DialogueLines linesOf(const std::vector<std::string>& words) {
    return dialogueLinesFromTexts(words);
}

// The text-table key whose text the words start with (the longest such), or
// "". Some keys hold the same text; keys start with their area code, so the
// one of the room's own area is taken then.
std::string keyOfWords(const std::string& words, int roomId) {
    // The area code is the room id without its last digit, padded to two digits: room 12 gives
    // "01", room 123 gives "12".
    char area[16];
    std::snprintf(area, sizeof area, "%02d", roomId / 10);
    std::string best;
    size_t bestLength = 0;
    for (const auto& [key, value] : Word_Map) {
        if (value.getType() != Value::Type::STRING) continue;
        const std::string text = value.asString();
        // A longer match wins outright. At equal length only a key of the room's own area
        // displaces the one held, so the result favours that area whatever order the map is walked
        // in.
        bool better = text.size() > bestLength || (text.size() == bestLength && key.rfind(area, 0) == 0);
        if (!text.empty() && better && words.compare(0, text.size(), text) == 0) {
            best = key;
            bestLength = text.size();
        }
    }
    return best;
}

// The world transform includes the node's scale, so a hotspot stretched by setScale comes out at
// its size on screen, not at its picture's size.
Rect worldRect(const Node* node) {
    const Size& size = node->getContentSize();
    return node->getNodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
}

} // namespace

std::string GameMainBaseLayer::formatWords(const char* format, va_list args) {
    // Twice the format length is only a first guess. If it is too small, vsnprintf still returns
    // the length it wanted: "%s" gets 4 bytes, a 10-byte text returns 10, the buffer grows to 11
    // to hold the terminator, and the second pass fits.
    std::vector<char> buffer(std::max<size_t>(2 * std::strlen(format), 1));
    for (;;) {
        // vsnprintf uses up the list it is given, so each pass has to format from a fresh copy.
        va_list copy;
        va_copy(copy, args);
        int needed = std::vsnprintf(buffer.data(), buffer.size(), format, copy);
        va_end(copy);
        if (needed < 0) return {};
        if (size_t(needed) < buffer.size()) return std::string(buffer.data(), size_t(needed));
        buffer.resize(size_t(needed) + 1);
    }
}

// Empty pieces are kept: "a__b" gives "a", "", "b", and an empty text gives one empty line. The
// result therefore has at least one element, which declareWords needs for lines.front().
std::vector<std::string> GameMainBaseLayer::splitWords(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t cut = text.find('_', start);
        if (cut == std::string::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, cut - start));
        start = cut + 1;
    }
}

void GameMainBaseLayer::setWordEnvent(float x, float y, float w, float h, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatWords(format, args);
    va_end(args);
    declareWords(nullptr, x, y, w, h, text);
}

void GameMainBaseLayer::setWordEffectMusic(const LineSoundMap& sounds, float x, float y, float w, float h,
                                           const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatWords(format, args);
    va_end(args);
    declareWords(&sounds, x, y, w, h, text);
}

void GameMainBaseLayer::declareWords(const LineSoundMap* sounds, float x, float y, float w, float h,
                                     const std::string& text) {
    std::vector<std::string> lines = splitWords(text);
    // Four zeros mean that there is no place to tap: the words are spoken at once and nothing
    // enters hotspots_, so revealAreas does not list them.
    if (x == 0 && y == 0 && w == 0 && h == 0) {
        GameDialogueLayer* box = GameDialogueLayer::create();
        if (!box) return;
        if (sounds)
            box->makeDlgFXM(linesOf(lines), true, 0, *sounds);
        else
            box->makeDialogue(linesOf(lines), true, 0);
        addChild(box, GameDialogueLayer::boxZOrder);
        return;
    }
    // Both lambdas hold their own copies of the lines and the sound map, because the local vector
    // is gone by the time of the tap and the caller's map may be.
    MenuCallback callback;
    if (sounds)
        callback = [this, lines, map = *sounds](Ref* sender) { menuItemCallback2(sender, lines, map); };
    else
        callback = [this, lines](Ref* sender) { menuItemCallback(sender, lines); };
    LongTapMenu* item = LongTapMenu::createLongTapMenu(hotspotPicture, hotspotPicture, callback, this);
    if (!item) return;
    const Size& photo = background->getContentSize();
    item->setAnchorPoint(Vec2(0, 0));
    // x and y are fractions of the background's size, while w and h below are scale factors for
    // the hotspot picture, not fractions.
    item->setPosition(x * photo.width, y * photo.height);
    item->setScale(w, h);
    Menu* menu = Menu::create({item});
    menu->setPosition(0, 0);
    background->addChild(menu);
    // The key stays unset until revealAreas needs it, which spares a walk through Word_Map for
    // each declaration. The text is stored unsplit because keyOfWords compares it with whole table
    // texts.
    hotspots_.push_back({item, text, lines.front(), std::nullopt});
}

void GameMainBaseLayer::menuItemCallback(Ref*, const std::vector<std::string>& lines) {
    GameDialogueLayer* box = GameDialogueLayer::create();
    if (!box) return;
    box->makeDialogue(linesOf(lines), true, 0);
    addChild(box, GameDialogueLayer::boxZOrder);
}

void GameMainBaseLayer::menuItemCallback2(Ref*, const std::vector<std::string>& lines,
                                          const LineSoundMap& sounds) {
    GameDialogueLayer* box = GameDialogueLayer::create();
    if (!box) return;
    box->makeDlgFXM(linesOf(lines), true, 0, sounds);
    addChild(box, GameDialogueLayer::boxZOrder);
}

void GameMainBaseLayer::doMemoListAction(int n) {
    runMemoStamp(n, memoStampPlace(getContentSize()));
}

// The rectangle is in the background's coordinates. revealAreas converts it at each call, so the
// area follows the background when that moves or scales.
void GameMainBaseLayer::addRevealArea(const Rect& inBackground, const std::string& key) {
    extraRevealAreas_.push_back({RevealArea::Kind::tapArea, inBackground, key, ""});
}

std::vector<RevealArea> GameMainBaseLayer::revealAreas() const {
    std::vector<RevealArea> areas;
    if (!background) return areas;
    for (const Hotspot& spot : hotspots_) {
        MenuItem* item = spot.item.get();
        if (!item->getParent() || !item->isVisibleInTree()) continue;
        // The search runs once per hotspot; even an empty result counts as found and is kept for
        // later calls.
        if (!spot.key) spot.key = keyOfWords(spot.words, roomId);
        areas.push_back({RevealArea::Kind::hotspot, worldRect(item), *spot.key, spot.firstLine});
    }
    for (Node* child : background->getChildren()) {
        // The menus that carry the hotspots are children of the background too. The cast drops
        // them, so a hotspot is not listed a second time as an object.
        auto* sprite = dynamic_cast<Sprite*>(child);
        if (!sprite || !sprite->isVisible()) continue;
        bool tapArea = sprite->getFileName() == tapAreaPicture;
        std::string key = sprite->getName().empty() ? sprite->getFileName() : sprite->getName();
        areas.push_back(
            {tapArea ? RevealArea::Kind::tapArea : RevealArea::Kind::object, worldRect(sprite), key, ""});
    }
    Affine toWorld = background->getNodeToWorldTransform();
    for (const RevealArea& extra : extraRevealAreas_)
        areas.push_back({extra.kind, toWorld.applyToRect(extra.rect), extra.key, extra.firstLine});
    return areas;
}
