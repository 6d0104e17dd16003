#pragma once
// The new-game confirmation: confirm starts a new game after one second,
// cancel closes it. Each button acts once.

#include "engine/nodes/Scene.h"

namespace engine {
class TouchListener;
}

class GameHomeAlertLayer : public engine::Layer {
public:
    enum ButtonTag { tagConfirm = 17, tagCancel = 18 };

    static GameHomeAlertLayer* create();
    bool init() override;
    void menuItemCallback(engine::Ref* sender);
    void initialGameData(float dt);

private:
    engine::TouchListener* touchListener_ = nullptr;
    bool acted_ = false;
};
