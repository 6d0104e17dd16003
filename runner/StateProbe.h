#pragma once
// What the scripted player reads of the running game: the scene kind, the
// front-most room or view, dialogue lines on screen, the inventory bar,
// flags, items and memos, and the places to tap for photographs, arrows,
// buttons and keys.

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

class GameMainBaseLayer;

namespace engine {
class Node;
}

namespace runner {

class StateProbe {
public:
    // "title", "story", "main", "web" or "other".
    std::string sceneKind() const;
    // Room id of the front-most room layer on the main scene, 0 when none.
    int roomId() const;
    // The open close-up view's number, 0 when none is open.
    int viewId() const;
    // The front-most room or close-up view on the running scene.
    GameMainBaseLayer* frontLayer() const;
    // Lines shown by visible dialogue boxes, front-most last.
    std::vector<std::string> dialogueLines() const;
    bool dialogueVisible() const;

    // Design coordinates of the point at fractions of the front layer's
    // photograph (may lie outside the window).
    std::optional<engine::Vec2> photoPoint(double fx, double fy) const;
    std::optional<engine::Vec2> arrowCenter(const std::string& direction) const;
    // The front-most visible menu item or widget button with this tag / name.
    std::optional<engine::Vec2> buttonCenter(int tag) const;
    std::optional<engine::Vec2> keyCenter(const std::string& name) const;

    int selectedItem() const;
    // The item the open item close-up shows, 0 when none is open.
    int closeUpItem() const;
    // Items shown in the 20 slots (0 for empty).
    std::vector<int> slots() const;
    // Scrolls the bar so slot n is visible; its centre then.
    std::optional<engine::Vec2> slotCenter(int n) const;
    bool giveItem(int id) const;
    bool selectItem(int id) const;

    // "taken", "used", "inbar" or "absent" per the item record.
    std::string itemState(int id) const;
    std::string flagValue(const std::string& key) const;
    int memo(int index) const;

    // One line per hotspot and tap area of the shown photograph.
    std::vector<std::string> reveal() const;
    // The state as one JSON object.
    std::string dump() const;
};

// The visible nodes under root, root included, in drawing order (front-most
// last), for finding taps.
std::vector<engine::Node*> visibleNodes(engine::Node* root);
// The middle of a node's content in window coordinates.
engine::Vec2 worldCentre(const engine::Node* node);

} // namespace runner
