#pragma once
// The one application object. At launch it builds the room map and the item
// map, makes sure the save database exists, is seeded and is loaded into them,
// fixes the design resolution and frame rate, sets the texture budget from the
// settings store and runs the first scene (see GameHooks). From then on every frame ends with the save point
// (SavePoint); going to the background writes everything and forces it to disk.

#include "engine/stage/Application.h"
#include "game/data/RecordMaps.h"

class GameApplication : public engine::Application {
public:
    // Settings key of the texture budget in megabytes, read at launch: the
    // pictures no node holds stay loaded (their renderer uploads with them)
    // while all cached pictures fit it; 0 keeps only held ones. Missing or
    // negative: kTextureBudgetMegabytes.
    static constexpr const char* kTextureBudgetKey = "textureBudgetMegabytes";
    // The pictures of the largest area of floors 1 and 2 with the areas next
    // to it take 56 MB (area 25; bench/RoomChangeBench.cpp measures it).
    static constexpr int kTextureBudgetMegabytes = 64;

    GameApplication() = default;
    ~GameApplication() override = default;

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    // The live game state (RecordMaps). Valid from the launch handler on.
    static RoomMap* getRoomMapInstance() { return RecordMaps::rooms(); }
    static ItemMap* getItemMapInstance() { return RecordMaps::items(); }

    // The host reports a successful share. Safe from any thread: the share
    // success of the main play scene runs on the engine's main thread.
    static void hintUnlock();
};
