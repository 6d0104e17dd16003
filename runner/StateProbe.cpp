#include "runner/StateProbe.h"

#include "engine/Engine.h"
#include "game/app/GameApplication.h"
#include "game/app/SceneTags.h"
#include "game/data/DataCenter.h"
#include "game/data/GameMainItem.h"
#include "game/data/GameMainRoom.h"
#include "game/data/ProgressFlags.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/explore/GameMainBaseLayer.h"
#include "game/explore/GameMainScene.h"
#include "game/items/GameMainItemShowLayer.h"
#include "game/items/GameMainItemView.h"
#include "game/puzzles/GameViewPointActionLayer.h"
#include "runner/SceneKinds.h"

#include <algorithm>
#include <map>
#include <span>
#include <sstream>

using engine::Node;
using engine::Vec2;

namespace runner {

namespace {

engine::Scene* running() {
    return engine::Stage::getInstance()->getRunningScene();
}

// Walks the drawing order backwards, so of several visible layers of type T the one drawn last
// wins. With no running scene the list is empty and the result is null.
template <class T> T* frontMost() {
    auto nodes = visibleNodes(running());
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (auto* t = dynamic_cast<T*>(*it)) return t;
    return nullptr;
}

// A newline becomes the two characters \n, but other control characters are replaced by a space,
// so the text is not fully recoverable.
std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\', out += c;
        else if (c == '\n')
            out += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20)
            out += ' ';
        else
            out += c;
    }
    return out + "\"";
}

// Writes each entry with write, commas between them.
template <class Range, class Write> void joined(std::ostream& out, const Range& entries, Write write) {
    bool first = true;
    for (const auto& entry : entries) {
        if (!first) out << ',';
        first = false;
        write(entry);
    }
}

// A hidden node drops its whole subtree. Children with a negative z-order are drawn behind their
// parent and so come before it: z-orders -1, 0 and 2 give child, node, child, child. The split
// relies on the children being sorted by z-order already.
void collectVisible(Node* node, std::vector<Node*>& out) {
    if (!node->isVisible()) return;
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectVisible(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i) collectVisible(children[i], out);
}

} // namespace

std::vector<Node*> visibleNodes(Node* root) {
    std::vector<Node*> out;
    if (root) collectVisible(root, out);
    return out;
}

// Halves the size in the node's own space before converting, so the position and scale of its
// parents are applied: a 100 by 40 node is asked for its local point (50, 20).
Vec2 worldCentre(const Node* n) {
    const auto& s = n->getContentSize();
    return n->convertToWorldSpace({s.width / 2, s.height / 2});
}

std::string StateProbe::sceneKind() const {
    return kindOfScene(running());
}

GameMainBaseLayer* StateProbe::frontLayer() const {
    return frontMost<GameMainBaseLayer>();
}

// A close-up view is itself a GameMainBaseLayer, so it is skipped here to reach the room beneath
// it. This is why the result can differ from the roomId of frontLayer().
int StateProbe::roomId() const {
    if (!dynamic_cast<GameMainScene*>(running())) return 0;
    auto nodes = visibleNodes(running());
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (auto* l = dynamic_cast<GameMainBaseLayer*>(*it); l && !dynamic_cast<GameViewPointActionLayer*>(l))
            return l->roomId;
    return 0;
}

int StateProbe::viewId() const {
    auto* v = frontMost<GameViewPointActionLayer>();
    return v ? v->viewPointId : 0;
}

std::vector<std::string> StateProbe::dialogueLines() const {
    return shownDialogueLines(running());
}

bool StateProbe::dialogueVisible() const {
    return GameDialogueLayer::showsLines(running());
}

// The fractions are taken of the unscaled content size, and the conversion then applies the
// picture's scale and position. For a picture 640 wide, fx 0.25 is local x 160.
std::optional<Vec2> StateProbe::photoPoint(double fx, double fy) const {
    auto* l = frontLayer();
    if (!l || !l->background) return std::nullopt;
    const auto& s = l->background->getContentSize();
    return l->background->convertToWorldSpace({float(fx * s.width), float(fy * s.height)});
}

std::optional<Vec2> StateProbe::arrowCenter(const std::string& direction) const {
    auto* l = frontLayer();
    if (!l) return std::nullopt;
    engine::PictureItem* arrow = direction == "up"     ? l->arrowUp
                                 : direction == "down" ? l->arrowDown
                                 : direction == "left" ? l->arrowLeft
                                                       : l->arrowRight;
    if (!arrow || !arrow->isVisibleInTree()) return std::nullopt;
    return worldCentre(arrow);
}

// A tag may also sit on nodes that cannot be tapped; those are passed over and the search goes on
// behind them.
std::optional<Vec2> StateProbe::buttonCenter(int tag) const {
    auto nodes = visibleNodes(running());
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if ((*it)->getTag() == tag && isTappable(*it)) return worldCentre(*it);
    return std::nullopt;
}

std::optional<Vec2> StateProbe::keyCenter(const std::string& name) const {
    auto nodes = visibleNodes(running());
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if ((*it)->getName() == name && dynamic_cast<engine::MenuItem*>(*it)) return worldCentre(*it);
    return std::nullopt;
}

int StateProbe::selectedItem() const {
    auto* bar = GameMainItemView::sharedItemView();
    return bar ? bar->selectedItemID : 0;
}

// Looks only among the bar's children, by tag, so a close-up layer added elsewhere would not be
// found.
int StateProbe::closeUpItem() const {
    auto* bar = GameMainItemView::sharedItemView();
    auto* layer = bar ? bar->getChildByTag<GameMainItemShowLayer*>(SceneTags::itemShowLayer) : nullptr;
    return layer ? layer->shownItemID : 0;
}

// The result has slotCount entries even without a bar, when all are 0, so callers can index it
// freely.
std::vector<int> StateProbe::slots() const {
    std::vector<int> out(GameMainItemView::slotCount, 0);
    if (auto* bar = GameMainItemView::sharedItemView())
        for (int i = 0; i < GameMainItemView::slotCount; ++i) out[size_t(i)] = bar->itemInSlot(i);
    return out;
}

std::optional<Vec2> StateProbe::slotCenter(int n) const {
    return barSlotCenter(n);
}

// True means only that there was a bar to take the call.
bool StateProbe::giveItem(int id) const {
    auto* bar = GameMainItemView::sharedItemView();
    if (!bar) return false;
    bar->changeItemImage(id);
    return true;
}

// Sets the selection directly, without a tap, and only for an item some slot holds. The id and the
// flag are written together to keep them in agreement.
bool StateProbe::selectItem(int id) const {
    auto* bar = GameMainItemView::sharedItemView();
    if (!bar) return false;
    auto s = slots();
    if (std::find(s.begin(), s.end(), id) == s.end()) return false;
    bar->selectedItemID = id;
    bar->hasSelectedItem = true;
    return true;
}

// The order of the tests decides: a used item reports "used" even if a slot still shows it, and
// "inbar" comes before "taken". An id with no record gives "unknown".
std::string StateProbe::itemState(int id) const {
    auto* items = GameApplication::getItemMapInstance();
    GameMainItem* item = items ? items->at(std::to_string(id)) : nullptr;
    if (!item) return "unknown";
    if (item->getIsUsed()) return "used";
    auto s = slots();
    if (std::find(s.begin(), s.end(), id) != s.end()) return "inbar";
    return item->getIsEnable() ? "taken" : "absent";
}

std::string StateProbe::flagValue(const std::string& key) const {
    auto* store = engine::SettingsStore::getInstance();
    for (const FlagInfo* f = ProgressFlags::begin(); f != ProgressFlags::end(); ++f) {
        if (key != f->key) continue;
        if (f->type == FlagType::boolean) return store->getBool(key) ? "true" : "false";
        if (f->type == FlagType::integer) return std::to_string(store->getInteger(key));
        return store->getString(key);
    }
    // A key outside the table: show what the store holds.
    return store->getString(key);
}

// An index outside the list gives -1: with two memos, 0 and 1 are valid and 2 is not.
int StateProbe::memo(int index) const {
    auto memos = DataCenter::getInstance()->getValueVectorByKey(ProgressFlags::key(Flag::notelist));
    return index >= 0 && size_t(index) < memos.size() ? memos[size_t(index)].asInt() : -1;
}

std::optional<ShownPhoto> StateProbe::photo() const {
    auto* l = frontLayer();
    if (!l || !l->background) return std::nullopt;
    return ShownPhoto{l->background->getFileName(), l->background->isPlaceholder()};
}

// Returns nothing when the front layer is a room, since the cast then fails.
std::optional<ViewSpot> StateProbe::viewSpot() const {
    auto* v = dynamic_cast<GameViewPointActionLayer*>(frontLayer());
    if (!v || !v->hotspotId || !v->hotspot || v->hotspot->getParent() != v->background) return std::nullopt;
    Node* spot = v->hotspot;
    // A picture scaled to zero still counts as visible, so the scale is tested separately.
    if (!spot->isVisibleInTree() || spot->getScaleX() == 0 || spot->getScaleY() == 0) return std::nullopt;
    const auto& s = spot->getContentSize();
    engine::Rect rect = spot->getNodeToWorldTransform().applyToRect(engine::Rect(0, 0, s.width, s.height));
    return ViewSpot{v->hotspotId, rect};
}

// Each line reads kind, X, Y, width, height and key, in that order. With no front layer the list
// is empty.
std::vector<std::string> StateProbe::reveal() const {
    std::vector<std::string> out;
    auto* l = frontLayer();
    if (!l) return out;
    if (auto spot = viewSpot()) {
        std::ostringstream line;
        line << "spot " << spot->rect.origin.x << " " << spot->rect.origin.y << " " << spot->rect.size.width
             << " " << spot->rect.size.height << " " << spot->hotspotId;
        out.push_back(line.str());
    }
    for (const auto& a : l->revealAreas()) {
        const char* kind = a.kind == RevealArea::Kind::hotspot   ? "hotspot"
                           : a.kind == RevealArea::Kind::tapArea ? "tap"
                                                                 : "object";
        std::ostringstream line;
        line << kind << " " << a.rect.origin.x << " " << a.rect.origin.y << " " << a.rect.size.width << " "
             << a.rect.size.height << " " << a.key;
        out.push_back(line.str());
    }
    return out;
}

std::string StateProbe::dump() const {
    std::ostringstream o;
    o << "{\"scene\":" << jsonString(sceneKind()) << ",\"room\":" << roomId() << ",\"view\":" << viewId();
    o << ",\"dialogue\":[";
    joined(o, dialogueLines(), [&](const std::string& line) { o << jsonString(line); });
    o << "],\"selected\":" << selectedItem() << ",\"closeup\":" << closeUpItem() << ",\"slots\":[";
    joined(o, slots(), [&](int id) { o << id; });
    o << "],\"flags\":{";
    std::span<const FlagInfo> flags(ProgressFlags::begin(),
                                    size_t(ProgressFlags::end() - ProgressFlags::begin()));
    joined(o, flags, [&](const FlagInfo& f) {
        std::string v = flagValue(f.key);
        o << jsonString(f.key) << ":" << (f.type == FlagType::text ? jsonString(v) : v);
    });
    o << "},\"items\":{";
    std::map<int, GameMainItem*> items;
    if (auto* map = GameApplication::getItemMapInstance())
        for (auto& [k, item] : *map) items[item->getItemID()] = item;
    joined(o, items, [&](const auto& entry) {
        GameMainItem* item = entry.second;
        o << "\"" << entry.first << "\":{\"taken\":" << item->getIsEnable()
          << ",\"used\":" << item->getIsUsed() << ",\"slot\":" << item->getScrollIndex() << "}";
    });
    o << "},\"memos\":[";
    joined(o, DataCenter::getInstance()->getValueVectorByKey(ProgressFlags::key(Flag::notelist)),
           [&](const engine::Value& memo) { o << memo.asInt(); });
    o << "],\"rooms\":{";
    std::map<int, int> rooms;
    if (auto* map = GameApplication::getRoomMapInstance())
        for (auto& [k, room] : *map) rooms[std::atoi(k.c_str())] = room->getStatus();
    joined(o, rooms, [&](const auto& entry) { o << "\"" << entry.first << "\":" << entry.second; });
    // What the pictures cost: their pixels as the texture cache counts them,
    // and the uploads the renderer holds (none when nothing draws).
    auto* cache = engine::Textures::getInstance();
    o << "},\"textures\":{\"pictures\":" << cache->textureCount()
      << ",\"pictureBytes\":" << cache->cachedBytes()
      << ",\"uploadedBytes\":" << engine::Platform::renderer().uploadedBytes() << "}}";
    return o.str();
}

} // namespace runner
