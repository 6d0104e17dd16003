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
    engine::Files::getInstance()->setWritableDir(dir.string());
    fuzz::writeBytes(dir / "settings.plist", data, size);

    engine::SettingsStore::destroyInstance();
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    for (const auto& [key, value] : store->values()) {
        (void)store->getInteger(key);
        (void)store->getBool(key);
        (void)store->getString(key);
        fuzz::walk(value);
    }
    store->setInteger("saveRoomKeyGameEnd", 183);
    if (!store->save()) std::abort();
    engine::SettingsStore::destroyInstance();
    if (engine::SettingsStore::getInstance()->getInteger("saveRoomKeyGameEnd") != 183) std::abort();
    engine::SettingsStore::destroyInstance();
    return 0;
}
