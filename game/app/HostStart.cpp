/*
 * Builds the application on the first call, inside a function-local static, and never deletes it.
 */
#include "game/app/HostStart.h"

#include "engine/base/Log.h"
#include "game/app/GameApplication.h"

GameApplication& hostStart() {
    static GameApplication* app = [] {
        engine::logLine("main", "native side started; creating the application");
        return new GameApplication();
    }();
    return *app;
}
