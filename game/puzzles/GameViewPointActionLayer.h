#pragma once
// Minimal close-up view: photograph, back arrow with its room hooks, view 11 tutorial; puzzles come later.

#include "game/explore/GameMainBaseLayer.h"

class GameDialogueLayer;

class GameViewPointActionLayer : public GameMainBaseLayer {
public:
    static GameViewPointActionLayer* createGameViewPointActionLayer(int viewPointId, int hotspotId,
                                                                    int roomId);
    virtual void initGameViewPointActionLayer(int viewPointId, int hotspotId);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void scheduleShowWord(int viewPointId);
    void touchMethod(engine::Vec2 point, engine::Touch* touch, engine::Event* event);
    void menuCallback(engine::Ref* sender);
    // Tutorial steps 8 -> 9 -> 10 of view 11.
    void teachingMethod();
    void changePicCall();
    void noTouchRemoveAndSayWords();
    void bandmPlayMusic();
    void showBandms(int step);
    void afterBandmPlayEnd();
    void elevotorStoryEnd(float dt);

    engine::Sprite* hotspot = nullptr;
    engine::Sprite* glassSprites[3] = {};
    int viewPointId = 0;
    int hotspotId = 0;
    bool isHandled = false;
    GameDialogueLayer* dialogueLayer = nullptr;
    engine::Layer* touchShield = nullptr;
    engine::Sprite* dropSprite = nullptr;
    engine::Sprite* boardSprite = nullptr;
    engine::Sprite* coinSprite = nullptr;
    int dropFrame = 0;
    engine::Sprite* noteSprite = nullptr;
    int noteIndex = 0;
    int noteState = 0;

private:
    // Takes every touch before the room underneath (scene-graph priority).
    engine::EventListenerTouchOneByOne* viewListener_ = nullptr;
};
