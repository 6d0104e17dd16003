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

// The photograph the front layer shows: its picture file, and whether the
// file was missing (the placeholder shows instead).
struct ShownPhoto {
    std::string file;
    bool placeholder = false;
};

// The hotspot an open close-up view offers and where it is on screen.
struct ViewSpot {
    int hotspotId = 0;
    engine::Rect rect;
};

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

    // The open close-up's photograph, else the room's; nothing when neither.
    std::optional<ShownPhoto> photo() const;
    // The open view's hotspot while it can still be used: a hotspot id not 0
    // and its picture in the photograph, visible and not scaled to nothing.
    std::optional<ViewSpot> viewSpot() const;

    // One line per hotspot and tap area of the shown photograph (the open
    // view's hotspot first, as "spot X Y W H ID").
    std::vector<std::string> reveal() const;
    // The state as one JSON object (the texture memory under "textures").
    std::string dump() const;
};

// The visible nodes under root, root included, in drawing order (front-most
// last), for finding taps.
std::vector<engine::Node*> visibleNodes(engine::Node* root);
// The middle of a node's content in window coordinates.
engine::Vec2 worldCentre(const engine::Node* node);

} // namespace runner
