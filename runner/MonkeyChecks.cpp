#include "runner/MonkeyChecks.h"

#include "engine/Engine.h"
#include "game/app/GameApplication.h"
#include "game/data/GameMainItem.h"
#include "game/data/ProgressFlags.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/explore/GameMainScene.h"
#include "game/items/GameMainItemView.h"
#include "game/puzzles/GameViewPointActionLayer.h"
#include "game/story/GameStoryScene.h"
#include "runner/SceneKinds.h"
#include "runner/StateProbe.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace runner {

namespace {

// The floor of the shown room (0 the ground floor), -1 off the play scene.
int shownFloor() {
    if (!dynamic_cast<GameMainScene*>(engine::Stage::getInstance()->getRunningScene())) return -1;
    return StateProbe().roomId() / 100;
}

// Items that are used up in one place only, and what that use leads to.
struct UseOutcome {
    int item;
    const char* outcome;
    double within; // game seconds: the sequence's length and a margin
    bool (*reached)();
};

const UseOutcome kUseOutcomes[] = {
    {41, "floor 2 reached by the elevator", 8, [] { return shownFloor() == 2; }},
    {9, "floor 1 reached by the stairs with hint chapter 3", 3,
     [] { return shownFloor() == 1 && ProgressFlags::getInt(Flag::keyHintStatus) == 3; }},
    {43, "the ending story", 8,
     [] { return kindOfScene(engine::Stage::getInstance()->getRunningScene()) != "main"; }},
};

} // namespace

std::string MonkeyChecks::fault(double gameTime) {
    std::string found = playFault();
    if (found.empty()) found = progressFault(gameTime);
    return found.empty() ? storyFault(gameTime) : found;
}

std::string MonkeyChecks::progressFault(double gameTime) {
    auto* items = GameApplication::getItemMapInstance();
    if (!items) return "";
    for (const UseOutcome& row : kUseOutcomes) {
        GameMainItem* item = items->at(std::to_string(row.item));
        if (!item || !item->getIsUsed()) {
            uses_.erase(row.item); // a new game gives it back
            continue;
        }
        // Only the first sighting is stored, so the time limit runs from there. Items found used
        // before one full pass has finished are entered as already reached, because their use was
        // not observed and its outcome may be long past.
        auto use = uses_.try_emplace(row.item, Use{gameTime, !progressStarted_}).first;
        // Once reached, an outcome stays reached; leaving floor 2 again does not reopen the check
        // for item 41.
        if (use->second.reached) continue;
        use->second.reached = row.reached();
        // Item 41 first seen used at 100 s may take until 108 s; a later call reports it if floor
        // 2 was not seen in between.
        if (use->second.reached || gameTime - use->second.since <= row.within) continue;
        char text[200];
        std::snprintf(text, sizeof text, "item %d used up at game time %.2f s without %s within %.0f s",
                      row.item, use->second.since, row.outcome, row.within);
        return text;
    }
    // Set only after a pass over the whole table; a call without an item map returns earlier and
    // leaves the baseline still to be taken.
    progressStarted_ = true;
    return "";
}

std::string MonkeyChecks::playFault() const {
    auto* scene = dynamic_cast<GameMainScene*>(engine::Stage::getInstance()->getRunningScene());
    if (!scene) return "";
    int rooms = 0;
    for (auto* child : scene->getChildren())
        if (dynamic_cast<GameMainBaseLayer*>(child) && !dynamic_cast<GameViewPointActionLayer*>(child))
            ++rooms;
    if (rooms != 1) return std::to_string(rooms) + " room layers on the play scene";
    int room = StateProbe().roomId();
    int saved = ProgressFlags::getInt(Flag::saveRoomKeyGameEnd);
    if (room != saved)
        return "room " + std::to_string(room) + " shown but " + std::to_string(saved) + " saved";
    if (shownDialogueLines(scene).size() > 1) return "two dialogue boxes showing lines at once";
    auto* bar = GameMainItemView::sharedItemView();
    auto* items = GameApplication::getItemMapInstance();
    if (!bar || !items) return "";
    std::vector<int> shown;
    for (int i = 0; i < GameMainItemView::slotCount; ++i) {
        int id = bar->itemInSlot(i);
        if (!id) continue;
        if (std::count(shown.begin(), shown.end(), id)) return "item " + std::to_string(id) + " in two slots";
        shown.push_back(id);
        GameMainItem* item = items->at(std::to_string(id));
        if (!item) return "slot " + std::to_string(i) + " shows unknown item " + std::to_string(id);
        if (!item->getIsEnable() || item->getIsUsed())
            return "slot " + std::to_string(i) + " shows item " + std::to_string(id) + " that is " +
                   (item->getIsUsed() ? "used" : "not taken");
    }
    if (bar->selectedItemID && !std::count(shown.begin(), shown.end(), bar->selectedItemID))
        return "item " + std::to_string(bar->selectedItemID) + " in hand but not in the bar";
    return "";
}

std::string MonkeyChecks::storyFault(double gameTime) {
    auto* scene = dynamic_cast<GameStoryScene*>(engine::Stage::getInstance()->getRunningScene());
    bool idle = scene && !GameDialogueLayer::showsLines(scene);
    if (idle) {
        std::vector<engine::Node*> nodes = visibleNodes(scene);
        idle = std::none_of(nodes.begin(), nodes.end(), isTappable);
    }
    if (!idle) {
        storyIdleSince_ = -1;
        return "";
    }
    if (storyIdleSince_ < 0) storyIdleSince_ = gameTime;
    if (gameTime - storyIdleSince_ <= storyWaitLimit) return "";
    char text[120];
    std::snprintf(text, sizeof text, "a story scene with no line and nothing to tap since game time %.2f s",
                  storyIdleSince_);
    return text;
}

} // namespace runner
