#pragma once
// A fresh writable folder per test, with the settings store read anew from it.

#include "engine/Engine.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace enginetest {

class WritableDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogQuiet(true);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() / ("halvard-" + std::string(info->test_suite_name()) +
                                                        "-" + std::to_string(getpid()) + "-" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Files::getInstance()->setWritableDir(dir.string());
        engine::SettingsStore::destroyInstance();
    }
    void TearDown() override {
        engine::SettingsStore::destroyInstance();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

} // namespace enginetest
