// The settings store's load: any bytes as the settings file give a store that
// reads, writes and reads its write back after a restart.

#include "FuzzFiles.h"
#include "ValueWalk.h"
#include "engine/Engine.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogQuiet(true);
    const auto& dir = fuzz::scratchDirectory();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::FileUtils::getInstance()->setWritablePath(dir.string());
    fuzz::writeBytes(dir / "UserDefault.plist", data, size);

    engine::UserDefault::destroyInstance();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (const auto& [key, value] : store->values()) {
        (void)store->getIntegerForKey(key);
        (void)store->getBoolForKey(key);
        (void)store->getStringForKey(key);
        fuzz::walk(value);
    }
    store->setIntegerForKey("saveRoomKeyGameEnd", 183);
    if (!store->save()) std::abort();
    engine::UserDefault::destroyInstance();
    if (engine::UserDefault::getInstance()->getIntegerForKey("saveRoomKeyGameEnd") != 183) std::abort();
    engine::UserDefault::destroyInstance();
    return 0;
}
