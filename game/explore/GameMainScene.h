#pragma once
// The play scene: the HUD (SceneTags::hud), the touch shield of the ground floor
// (SceneTags::dialogueShield) and the one room layer shown, picked from the layer map, which
// holds the five room layers of the area the player stands in.

#include "engine/Engine.h"

class GameMainBaseLayer;

// "center", "left", "right" (the three rooms of the area), "go" and "back"
// (the center rooms of the next and the previous area of the ring).
using LayerMap = engine::RefMap<GameMainBaseLayer*>;

class GameMainScene : public engine::Scene {
public:
    // true for a new game, false to continue the saved one; nothing on failure.
    static GameMainScene* createGameMainScene(bool newGame);
    ~GameMainScene() override;
    using engine::Scene::init;
    virtual bool init(bool newGame);

    // A continued game whose last chapter was cut short plays it again.
    void onEnter() override;

    static GameMainScene* getGameMainScene();
    static LayerMap* getLayerMapInstance();

    // The ground floor (areas 01 and 02), picking and showing the room.
    void createLayer01(int roomId);
    // The areas of floors 1 and 2; they fill the layer map and show nothing.
    static void createLayer11();
    static void createLayer12();
    static void createLayer13();
    static void createLayer14();
    static void createLayer15();
    static void createLayer16();
    static void createLayer17();
    static void createLayer18();
    static void createLayer21();
    static void createLayer22();
    static void createLayer23();
    static void createLayer24();
    static void createLayer25();
    static void createLayer26();
    static void createLayer27();
    static void createLayer28();
    // Assembles the area of floor 1 or 2 by its code (11..18, 21..28);
    // false for any other code.
    static bool createArea(int area);
    // Takes the five room layers of the layer map off the scene without
    // clean-up, assembles the area (createArea) and shows its center room on
    // the scene.
    static void replaceArea(int area, engine::Scene* scene);

    // Assembles the area of a saved room and shows that room.
    void resumeGameLayer(int roomId);

    // A share succeeded: unlock the hint topic chosen in "keyUnlockMenuTag",
    // on the hint panel when it is still there (its badge and share panel go).
    static void snsSuccess();
    static void hideTwitterSend();
    static void hideTwitterCancel();

private:
    // Replaces the ground-floor touch shield (SceneTags::dialogueShield) by a fresh kind-6 one.
    void putGroundFloorShield();
    // Fills the layer map with area 01 (rooms 012, 022, 011, 013) or area 02
    // (rooms 022, 012) from the given layers.
    static void insertGroundArea(int area, GameMainBaseLayer* r11, GameMainBaseLayer* r12,
                                 GameMainBaseLayer* r13, GameMainBaseLayer* r22);
    void startNewGame();
    void writeNewNoteList();

    int unfinishedChapter_ = 0;

    static GameMainScene* current_;
    static LayerMap* layerMap_;
};
