#pragma once
// The start panel, shown when a game is saved: new game (after a
// confirmation), resume the saved game, or cancel.

#include "engine/nodes/Scene.h"

namespace engine {
class TouchListener;
}

class GameHomeStartAlertLayer : public engine::Layer {
public:
    enum ButtonTag { tagNewGame = 11, tagResume = 12, tagCancel = 18 };

    static GameHomeStartAlertLayer* create();
    bool init() override;
    void menuItemCallback(engine::Ref* sender);

private:
    engine::TouchListener* touchListener_ = nullptr;
    // Set by the first resume or cancel; both act once.
    bool acted_ = false;
};
