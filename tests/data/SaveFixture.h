#pragma once
// A fresh writable directory per test (save database and settings store), the
// one application object, and small helpers to read the database directly.

#include "engine/Engine.h"
#include "game/app/GameApplication.h"
#include "game/data/GameMainItem.h"
#include "game/data/GameMainRoom.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogQuiet(true);
        dir_ = baseDirectory() / ("halvard-data-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Files::getInstance()->setWritableDir(dir_.string());
        engine::SettingsStore::destroyInstance();
        engine::Stage::getInstance()->reset();
    }

    void TearDown() override {
        engine::Stage::getInstance()->reset();
        engine::SettingsStore::destroyInstance();
        engine::setLogSink(nullptr);
        std::filesystem::remove_all(dir_);
    }

    virtual std::filesystem::path baseDirectory() const { return std::filesystem::temp_directory_path(); }

    // A start of the application: launch handler on the current files.
    void launch() {
        engine::Stage::getInstance()->reset();
        ASSERT_TRUE(app_.onLaunch());
    }

    // The process ends and starts again: settings are read from the file anew.
    void restart() {
        engine::SettingsStore::destroyInstance();
        launch();
    }

    static RoomMap& rooms() { return *GameApplication::getRoomMapInstance(); }
    static ItemMap& items() { return *GameApplication::getItemMapInstance(); }

    std::string dbPath() const { return (dir_ / "halvard.db").string(); }

    // Runs a query on the save file and returns every cell as text.
    std::vector<std::vector<std::string>> query(const std::string& sql) const {
        std::vector<std::vector<std::string>> rows;
        sqlite3* db = nullptr;
        sqlite3_open(dbPath().c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                std::vector<std::string> row;
                for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                    auto* text = sqlite3_column_text(stmt, c);
                    row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
                }
                rows.push_back(std::move(row));
            }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return rows;
    }
    int count(const std::string& table) const {
        auto rows = query("select count(*) from " + table);
        return rows.empty() ? -1 : std::stoi(rows[0][0]);
    }

    std::filesystem::path dir_;
    GameApplication app_;
};
