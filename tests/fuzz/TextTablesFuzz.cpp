// The text-table and memo loaders: any bytes as "wordPlist.plist" and as
// "notes.plist" load (or load empty) and every entry reads and splits into
// dialogue lines as the game does.

#include "FuzzFiles.h"
#include "ValueWalk.h"
#include "engine/Engine.h"
#include "game/data/WordMap.h"
#include "game/explore/GameMainBaseLayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogQuiet(true);
    const auto& dir = fuzz::scratchDirectory();
    engine::Files::getInstance()->setAssetRoot(dir.string());
    engine::Files::getInstance()->setWritableDir((dir / "data").string());
    fuzz::writeBytes(dir / "wordPlist.plist", data, size);
    fuzz::writeBytes(dir / "notes.plist", data, size);

    loadWordMap();
    for (const auto& [key, value] : Word_Map) GameMainBaseLayer::splitWords(wordText(key));
    engine::List notes = engine::Files::getInstance()->readList("notes.plist");
    for (const auto& note : notes) fuzz::walk(note);
    return 0;
}
