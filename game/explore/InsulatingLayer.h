#pragma once
// A touch shield: a layer above the play screen that decides, touch by touch,
// whether the touch may reach the layers beneath. Each kind blocks its own
// screen rectangles and may show a dimmed backdrop; an unknown kind blocks
// every touch and shows nothing.
//
// Owners add it with their z-order and tag (the dialogue box: main scene,
// z-order 8, tag SceneTags::dialogueShield) and remove it by tag or with their own layer.

#include "engine/Engine.h"

class InsulatingLayer : public engine::Layer {
public:
    static constexpr int backdropTag = 1;
    static constexpr int touchPriority = -131;

    static InsulatingLayer* createInsulatingLayer(int kind);
    // Stores the kind and builds its backdrop.
    void noTouchLayerInit(int kind);

    void onEnter() override;
    void onExit() override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    int getKind() const { return kind_; }
    // Whether a touch at this screen point goes no further.
    bool blocks(const engine::Vec2& location) const;

private:
    void addBackdrop();

    int kind_ = 0;
    engine::TouchListenerSlot touchListener_;
};
