#pragma once
// A saved game continued in a room, with a close-up view opened over it and
// taps at places of the view's photograph given as fractions of its size,
// the way the tables of the views give them.

#include "game/puzzles/MiniGameLayer.h"
#include "tests/rooms/RoomsFixture.h"

#include <functional>

namespace viewtest {

using roomtest::View;

class ViewTest : public roomtest::RoomTest {
public:
    // Continues the game in the room, sets the state (the bar is there
    // now) and opens the view over the room.
    GameViewPointActionLayer* open(
        int room, int v, int h, const std::function<void()>& given = [] {}) {
        GameMainBaseLayer* shown = enter(room);
        if (!shown) return nullptr;
        given();
        GameViewPointActionLayer* view = GameViewPointActionLayer::createGameViewPointActionLayer(v, h, room);
        shown->childFadeIn(shown, view);
        frames(1);
        return view;
    }
    // The screen point of fractions (x, y) of the view's photograph.
    static engine::Vec2 place(GameViewPointActionLayer* view, float x, float y) {
        const engine::Size& size = view->background->getContentSize();
        return view->background->convertToWorldSpace({x * size.width, y * size.height});
    }
    static void tapPhoto(GameViewPointActionLayer* view, float x, float y) { tap(place(view, x, y)); }
    // A tap at the middle of the back arrow's place.
    static void tapBackArrow(GameViewPointActionLayer* view) {
        const engine::Size& size = view->arrowDown->getContentSize();
        tap(view->arrowDown->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // A touch held 0.5 s on the place.
    static void holdPhoto(GameViewPointActionLayer* view, float x, float y) {
        engine::Vec2 at = place(view, x, y);
        touch(roomtest::Phase::BEGAN, at);
        seconds(0.5f);
        touch(roomtest::Phase::ENDED, at);
        frames(1);
    }
    // Every close-up view over the room, the first one included.
    static std::vector<View> viewsOver(engine::Node* room) {
        std::vector<View> all;
        for (GameViewPointActionLayer* view : childrenOf<GameViewPointActionLayer>(room)) {
            all.push_back({view->viewPointId, view->hotspotId});
            for (const View& inner : viewsOver(view)) all.push_back(inner);
        }
        return all;
    }
    // The lines of every dialogue box on the node and the views on it, each
    // box's trailing number (its end code) left out.
    static std::vector<std::string> linesShown(engine::Node* node) {
        std::vector<std::string> lines;
        for (engine::Node* child : node->getChildren()) {
            if (auto* box = dynamic_cast<GameDialogueLayer*>(child)) {
                for (const std::string& line : linesOf(box))
                    if (line.find_first_not_of("0123456789") != std::string::npos || line.empty())
                        lines.push_back(line);
            } else if (dynamic_cast<GameViewPointActionLayer*>(child)) {
                for (const std::string& line : linesShown(child)) lines.push_back(line);
            }
        }
        return lines;
    }
    // The lines of the text-table keys, each cut at "_" as the words are.
    static std::vector<std::string> linesOfKeys(const std::vector<const char*>& keys) {
        std::vector<std::string> lines;
        for (const char* key : keys)
            for (const std::string& piece : GameMainBaseLayer::splitWords(wordText(key)))
                lines.push_back(piece);
        return lines;
    }
    static GameDialogueLayer* lastBox(engine::Node* node) {
        GameDialogueLayer* last = nullptr;
        for (engine::Node* child : node->getChildren())
            if (auto* box = dynamic_cast<GameDialogueLayer*>(child)) last = box;
        return last;
    }
    // The end code the box closes with: its trailing number when its lines
    // end in one, else the code it was started with.
    static int endCodeOf(GameDialogueLayer* box) {
        std::vector<std::string> lines = linesOf(box);
        if (!lines.empty() && !lines.back().empty() &&
            lines.back().find_first_not_of("0123456789") == std::string::npos)
            return std::stoi(lines.back());
        return box->getEndCode();
    }
    static int miniGamesOn(engine::Node* node) { return int(childrenOf<MiniGameLayer>(node).size()); }
};

} // namespace viewtest
