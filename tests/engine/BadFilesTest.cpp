// Hostile files where the engine reads its own: a NUL inside a text, a
// directory where a file belongs, numbers an integer cannot hold. Each is read
// or set aside with one log line; nothing aborts.

#include "WritableDirTest.h"
#include "engine/Engine.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class BadFilesTest : public enginetest::WritableDirTest {
protected:
    void SetUp() override {
        WritableDirTest::SetUp();
        setLogSink(
            [this](const std::string& tag, const std::string& line) { lines.push_back(tag + ": " + line); });
    }
    void TearDown() override {
        setLogSink(nullptr);
        WritableDirTest::TearDown();
    }
    void writeFile(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    std::string joinedLines() const {
        std::string all;
        for (const auto& l : lines) all += l + "\n";
        return all;
    }
    std::vector<std::string> lines;
};

// A literal with the NULs inside it.
template <size_t N> std::string bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}

const std::string kNulString = bytes("<string>\0</string>"); // 18 bytes
const std::string kNulInDict = bytes("<plist><dict><key>t</key><string>a\0b</string></dict></plist>");
// A binary property list whose one key is "a\0b" (refused: binary lists are not read).
const std::string kBinaryNulKey =
    bytes("bplist00\xd1\x01\x02\x53\x61\x00\x62\x10\x01\x08\x0b\x0f\x00\x00\x00\x00\x00"
          "\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00"
          "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x11");

// Every reader of property lists: the file (bytes, or a directory when null)
// gives an empty result, or the text up to its NUL, and one line.
TEST_F(BadFilesTest, PropertyListReadersNeverAbort) {
    struct Case {
        const char* name;
        const std::string* bytes; // null: a directory
        bool readable;
    } cases[] = {
        {"nul-string.plist", &kNulString, false},
        {"nul-in-dict.plist", &kNulInDict, true},
        {"binary-key-with-nul.plist", &kBinaryNulKey, false},
        {"directory.plist", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path path = dir / c.name;
        if (c.bytes)
            writeFile(path, *c.bytes);
        else
            fs::create_directory(path);
        lines.clear();
        Dict map = Files::getInstance()->readDict(path.string());
        ASSERT_EQ(lines.size(), 1u) << joinedLines();
        if (c.readable) {
            EXPECT_EQ(map["t"].asString(), "a") << "the text ends at its NUL";
        } else {
            EXPECT_TRUE(map.empty());
            EXPECT_NE(lines[0].find(c.name), std::string::npos) << lines[0];
        }
        lines.clear();
        EXPECT_TRUE(Files::getInstance()->readList(path.string()).empty());
        EXPECT_EQ(lines.size(), 1u) << joinedLines();
        lines.clear();
        EXPECT_EQ(Files::getInstance()->readBytes(path.string()).empty(), !c.bytes);
        EXPECT_EQ(lines.size(), c.bytes ? 0u : 1u) << joinedLines();
    }
}

// A settings file the store cannot use is moved aside with one line; the
// store starts empty and keeps working.
TEST_F(BadFilesTest, UnusableSettingsFileIsSetAsideWithOneLine) {
    struct Case {
        const char* name;
        const std::string* bytes; // null: a directory
    } cases[] = {
        {"nul string", &kNulString}, {"binary key with a nul", &kBinaryNulKey}, {"directory", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::path settings = dir / "settings.plist";
        if (c.bytes)
            writeFile(settings, *c.bytes);
        else
            fs::create_directory(settings);
        SettingsStore::destroyInstance();
        lines.clear();
        SettingsStore* store = SettingsStore::getInstance();
        EXPECT_EQ(store->getInteger("room"), 0);
        ASSERT_EQ(lines.size(), 1u) << joinedLines();
        EXPECT_NE(lines[0].find("settings: unreadable settings file"), std::string::npos) << lines[0];
        store->setInteger("room", 183);
        EXPECT_TRUE(store->save());
        SettingsStore::destroyInstance();
        EXPECT_EQ(SettingsStore::getInstance()->getInteger("room"), 183);
        EXPECT_EQ(lines.size(), 1u) << joinedLines();
    }
}

// A stored text with a NUL inside is read up to it, with one line.
TEST_F(BadFilesTest, SettingsTextWithANulIsRead) {
    writeFile(dir / "settings.plist", kNulInDict);
    EXPECT_EQ(SettingsStore::getInstance()->getString("t"), "a");
    EXPECT_EQ(lines.size(), 1u) << joinedLines();
}

// Numbers read as integers: out of range clamps, NaN and no number read 0.
TEST_F(BadFilesTest, NumbersAnIntegerCannotHoldBecomeDefinedValues) {
    writeFile(dir / "settings.plist", "<plist><dict>"
                                      "<key>nan</key><real>nan</real>"
                                      "<key>huge</key><real>1e300</real>"
                                      "<key>tiny</key><real>-1e300</real>"
                                      "<key>inf</key><real>inf</real>"
                                      "<key>wide</key><integer>-4294967296000</integer>"
                                      "<key>text</key><string>99999999999999999999</string>"
                                      "<key>word</key><string>many</string>"
                                      "</dict></plist>");
    struct Case {
        const char* key;
        int value;
    } cases[] = {{"nan", 0},        {"huge", INT_MAX}, {"tiny", INT_MIN}, {"inf", INT_MAX},
                 {"wide", INT_MIN}, {"text", INT_MAX}, {"word", 0}};
    SettingsStore* store = SettingsStore::getInstance();
    for (const Case& c : cases) EXPECT_EQ(store->getInteger(c.key), c.value) << c.key;
    EXPECT_TRUE(store->getBool("text"));
}

} // namespace
