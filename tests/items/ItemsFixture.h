#pragma once
// A continued game with the inventory bar on screen, and helpers to fill the
// bar, touch its slots where a player would (design coordinates), open and
// read the item close-up, and catch the log.

#include "engine/Engine.h"
#include "game/app/SceneTags.h"
#include "game/items/GameMainItemShowLayer.h"
#include "game/items/GameMainItemSprite.h"
#include "game/items/GameMainItemView.h"
#include "game/panels/PopupLayer.h"
#include "game/puzzles/GameViewPointActionLayer.h"
#include "tests/explore/ExploreFixture.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace itemtest {

using exploretest::Phase;

class ItemsTest : public exploretest::ExploreTest {
protected:
    // A slot's edge: the height of the bar's picture.
    static constexpr float slotEdge = 113;

    void SetUp() override {
        ExploreTest::SetUp();
        logged.clear();
        engine::setLogSink([this](const std::string& tag, const std::string& line) {
            if (tag == "items") logged.push_back(line);
        });
    }
    void TearDown() override {
        engine::setLogSink(nullptr);
        ExploreTest::TearDown();
    }

    // The items shown in the first n slots (0 for empty or reserved).
    static std::vector<int> slots(int n) {
        std::vector<int> ids;
        for (int i = 0; i < n; ++i) ids.push_back(bar()->itemInSlot(i));
        return ids;
    }
    // The items in the bar, slot by slot, without the empty slots.
    static std::vector<int> shownItems() {
        std::vector<int> out;
        for (int i = 0; i < GameMainItemView::slotCount; ++i)
            if (int id = bar()->itemInSlot(i)) out.push_back(id);
        return out;
    }
    static std::vector<int> scrollIndexes(std::initializer_list<int> ids) {
        std::vector<int> out;
        for (int id : ids) out.push_back(item(id)->getScrollIndex());
        return out;
    }
    static void give(const std::vector<int>& ids) {
        for (int id : ids) bar()->changeItemImage(id);
    }
    // The middle of slot i on the screen, with the bar scrolled as it is.
    static engine::Vec2 slotPoint(int i) {
        float x = bar()->itemScrollView->getScrollOffset().x;
        return {slotEdge * (float(i) + 0.5f) + x, slotEdge / 2};
    }
    // Scrolls the bar so the slot is in view, as a player would, and taps it.
    static void tapSlot(int i) {
        bar()->scrollToSlot(i);
        engine::Vec2 p = slotPoint(i);
        tap(p.x, p.y);
    }
    static void holdSlot(int i, float s) {
        bar()->scrollToSlot(i);
        engine::Vec2 p = slotPoint(i);
        touch(Phase::BEGAN, p.x, p.y);
        seconds(s);
        touch(Phase::ENDED, p.x, p.y);
        frames(1);
    }
    static GameMainItemShowLayer* closeUp() {
        return bar()->getChildByTag<GameMainItemShowLayer*>(SceneTags::itemShowLayer);
    }
    // Opens the close-up of the item in hand's slot as a long press would.
    static GameMainItemShowLayer* open(int key) {
        bar()->ChangeItemImageScale(key);
        frames(1);
        return closeUp();
    }
    // Taps the middle of the screen, where the close-up's picture lies.
    static void tapPicture() { tap(320, 568); }
    // The one-line texts of the dialogue boxes on the bar and the close-up.
    static std::vector<std::string> saidLines() {
        std::vector<std::string> out;
        for (engine::Node* parent :
             {static_cast<engine::Node*>(bar()), static_cast<engine::Node*>(closeUp())}) {
            if (!parent) continue;
            for (GameDialogueLayer* box : childrenOf<GameDialogueLayer>(parent))
                for (const std::string& line : linesOf(box)) out.push_back(line);
        }
        return out;
    }
    static bool said(const std::string& key) {
        for (const std::string& line : saidLines())
            if (line == wordText(key)) return true;
        return false;
    }
    // Taps through every dialogue box on the bar, the close-up and the scene.
    static void closeBoxes() {
        for (int i = 0; i < 40 && anyBoxUp(); ++i) tap(320, 400);
    }
    static bool anyBoxUp() {
        for (engine::Node* parent : {static_cast<engine::Node*>(bar()), static_cast<engine::Node*>(closeUp()),
                                     static_cast<engine::Node*>(scene())})
            if (parent && !childrenOf<GameDialogueLayer>(parent).empty()) return true;
        return false;
    }

    std::vector<std::string> logged;
};

} // namespace itemtest
