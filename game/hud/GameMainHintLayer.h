#pragma once
// The hint panel, reduced to its part in the share round-trip (the topic list comes with the play HUD).
// It remembers the lock badge of the topic chosen for unlocking and grants the unlock when the host
// reports a successful share.

#include "engine/nodes/Scene.h"

class GameMainHintLayer : public engine::Layer {
public:
    static GameMainHintLayer* create();
    bool init() override;
    ~GameMainHintLayer() override;

    // The panel most recently initialised, or nullptr once it is gone.
    static GameMainHintLayer* shareHintLayer();

    // The lock badge (tag 17 of a topic item) of the topic chosen for unlocking.
    engine::Node* getPendingBadge() const { return pendingBadge_; }
    void setPendingBadge(engine::Node* badge) { pendingBadge_ = badge; }

    // Marks the topic of "keyUnlockMenuTag" unlocked and clears the tag.
    virtual void hintMenuUnlock();

private:
    engine::RefPtr<engine::Node> pendingBadge_;
    static GameMainHintLayer* current_;
};
