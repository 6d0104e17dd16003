// The save database on a real file: a first start (create, seed, load) and one
// background save, each in the plain per-statement mode (every statement its
// own automatic transaction) and in the transactional mode the game uses; the
// end-of-frame save point after a frame that set five flags and changed two
// items (median and 99th percentile per save as counters) and after a frame
// that changed nothing; and a reload of both maps.

#include "BenchGame.h"
#include "engine/Engine.h"
#include "game/app/GameApplication.h"
#include "game/data/GameMainItem.h"
#include "game/data/GameMainRoom.h"
#include "game/data/ProgressFlags.h"
#include "game/data/SaveDatabase.h"
#include "game/data/SavePoint.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

void removeSave() {
    for (const char* suffix : {"", "-journal"}) std::filesystem::remove(saveFilePath() + suffix);
}

// Every changeable field takes a new value, as after some play.
void changeEverything(int round) {
    for (auto& [key, room] : *GameApplication::getRoomMapInstance()) room->setStatus(round % 5);
    for (auto& [key, item] : *GameApplication::getItemMapInstance()) {
        item->setIsUsed(round % 2);
        item->setIsEnable(round % 2);
        item->setScrollIndex(round % 20);
    }
}

// Times build(db) on a freshly opened database with no save file before it.
template <class Build> void timeFirstStart(benchmark::State& state, Build build) {
    bench::Game game;
    for (auto _ : state) {
        state.PauseTiming();
        removeSave();
        state.ResumeTiming();
        sqlite3* db = openDB();
        build(db);
        closeDB(db);
        engine::FramePool::current().clear();
    }
}

void BM_FirstStartPerStatement(benchmark::State& state) {
    timeFirstStart(state, [](sqlite3* db) {
        createTable(kCreateRoomSql, db);
        insertRoomSeedRows(db);
        convertDBToMapOnRoom();
        createTable(kCreateItemSql, db);
        insertItemSeedRows(db);
        convertDBToMapOnItem();
    });
}
BENCHMARK(BM_FirstStartPerStatement)->Unit(benchmark::kMillisecond);

void BM_FirstStartOneTransaction(benchmark::State& state) {
    timeFirstStart(state, [](sqlite3* db) { createDBTable(db, false); });
}
BENCHMARK(BM_FirstStartOneTransaction)->Unit(benchmark::kMillisecond);

void BM_BackgroundSavePerStatement(benchmark::State& state) {
    bench::Game game;
    int round = 0;
    for (auto _ : state) {
        changeEverything(++round);
        sqlite3* rooms = openDB();
        convertMapToDBOnRoom(rooms);
        closeDB(rooms);
        sqlite3* items = openDB();
        convertMapToDBOnItem(items);
        closeDB(items);
    }
}
BENCHMARK(BM_BackgroundSavePerStatement)->Unit(benchmark::kMillisecond);

void BM_BackgroundSaveTransactional(benchmark::State& state) {
    bench::Game game;
    int round = 0;
    for (auto _ : state) {
        changeEverything(++round);
        SavePoint::save(SavePoint::Mode::background);
    }
}
BENCHMARK(BM_BackgroundSaveTransactional)->Unit(benchmark::kMillisecond);

// A frame of play: five flags and two item records changed, then the save.
void BM_FrameSaveFiveFlagsTwoItems(benchmark::State& state) {
    bench::Game game;
    ItemMap& items = *GameApplication::getItemMapInstance();
    const Flag flags[] = {Flag::keyHintStatus, Flag::lockStatus1, Flag::lockStatus2, Flag::isHelpStepNum,
                          Flag::specialFocusViewId};
    std::vector<double> micros;
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (Flag flag : flags) ProgressFlags::setInt(flag, round);
        items.at("41")->setIsUsed(round % 2);
        items.at("8")->setScrollIndex(round % 20);
        auto start = std::chrono::steady_clock::now();
        SavePoint::save();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}
BENCHMARK(BM_FrameSaveFiveFlagsTwoItems)->Unit(benchmark::kMicrosecond);

// A frame that changed nothing: the save point only looks.
void BM_FrameSaveUnchanged(benchmark::State& state) {
    bench::Game game;
    SavePoint::save();
    for (auto _ : state) benchmark::DoNotOptimize(SavePoint::save());
}
BENCHMARK(BM_FrameSaveUnchanged);

void BM_ReloadBothMaps(benchmark::State& state) {
    bench::Game game;
    for (auto _ : state) {
        convertDBToMapOnRoom();
        convertDBToMapOnItem();
        engine::FramePool::current().clear();
    }
}
BENCHMARK(BM_ReloadBothMaps)->Unit(benchmark::kMillisecond);

} // namespace
