#include "game/puzzles/MiniGameLayer.h"

#include "engine/base/Log.h"

using namespace engine;

MiniGameLayer* MiniGameLayer::createMiniGame(const char* name) {
    auto* frame = new MiniGameLayer();
    if (!frame->init()) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    logf("MiniGame", "no puzzle for \"%s\" yet", name ? name : "");
    return frame;
}
