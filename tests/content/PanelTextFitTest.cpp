// Every text a panel writes fits its box, in both languages: the boxes are
// those the panels make (fractions of the built pictures they write on, or
// fixed sizes), the texts every entry the tables and memo files hold for
// them, wrapped with the engine's line breaking in the game's font at the
// size the label is drawn at. No panel writes smaller than 20 design units.

#include "ContentFiles.h"
#include "TextFit.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace halvard::content;

namespace {

const std::filesystem::path kAssets = HALVARD_ASSET_SOURCE_DIR;
const std::filesystem::path kBuilt = HALVARD_ASSET_DIR;
constexpr float kSmallestText = 20;

struct Language {
    const char* name;
    const char* table;
    const char* memos;
};
const Language kLanguages[] = {{"Japanese", "wordPlist.plist", "notes.plist"},
                               {"English", "wordPlistAnother.plist", "notesAnother.plist"}};

// A label's box: a fixed size, or fractions of a built picture's size less
// an inset from each edge.
struct Box {
    const char* picture; // nullptr: the sizes are design units
    float width, height;
    float inset = 0;
};

// The texts a panel writes, read from one language's files.
using Texts = std::function<std::vector<std::pair<std::string, std::string>>(const Language&)>;

struct Panel {
    const char* name;
    float textSize;
    Box box;
    Texts texts;
};

std::vector<std::pair<std::string, std::string>>
tableEntries(const Language& language, const std::function<bool(const std::string&)>& pick) {
    std::vector<std::pair<std::string, std::string>> picked;
    for (const auto& [key, text] : readPlistTexts(kAssets / language.table))
        if (pick(key)) picked.emplace_back(key, text);
    return picked;
}

Texts keysStarting(const std::string& prefix) {
    return [prefix](const Language& language) {
        return tableEntries(language, [&](const std::string& key) { return key.rfind(prefix, 0) == 0; });
    };
}

Texts keysEnding(const std::string& prefix, char last) {
    return [prefix, last](const Language& language) {
        return tableEntries(language, [&](const std::string& key) {
            return key.rfind(prefix, 0) == 0 && !key.empty() && key.back() == last;
        });
    };
}

Texts fixedText(const char* text) {
    return [text](const Language&) {
        return std::vector<std::pair<std::string, std::string>>{{"text", text}};
    };
}

Texts memoEntries() {
    return [](const Language& language) {
        std::vector<std::pair<std::string, std::string>> texts;
        const auto memos = readPlistArray(kAssets / language.memos);
        for (size_t i = 0; i < memos.size(); ++i) texts.emplace_back("memo " + std::to_string(i), memos[i]);
        return texts;
    };
}

// The panels and their labels, as the game code builds them.
const Panel kPanels[] = {
    // The notebook's rows: 0.68 x 0.8 of the row button, at 21.5.
    {"memo list row", 21.5f, {"GameMain/GameMemo/button.png", 0.68f, 0.8f}, memoEntries()},
    {"memo list row not found", 40, {"GameMain/GameMemo/button.png", 0.55f, 0.85f}, fixedText("? ? ? ? ? ?")},
    // The note layer: the title at 42 in 0.8 of the note's width, the text at 34 in 0.65.
    {"note title", 42, {"GameMain/GameMemo/notes/big_note1.png", 0.8f, 0.3f}, keysStarting("noteTitle")},
    {"note text", 34, {"GameMain/GameMemo/notes/big_note1.png", 0.65f, 0.55f}, keysStarting("noteText")},
    // Room captions: one line each, left-aligned from 32 units in, at 36 and 30.
    {"caption, first line", 36, {nullptr, 608, 60}, keysEnding("caption", 'A')},
    {"caption, second line", 30, {nullptr, 608, 60}, keysEnding("caption", 'B')},
    // The HUD's words on the faces of its buttons (the smallest face).
    {"HUD button", 22, {"GameMain/GameMainButton/main_SE.png", 1, 1, 4}, keysStarting("hud")},
    // The floor map: the floor's name across the top, the areas' names under their points.
    {"map title", 26, {"GameMain/GameMainMap/map_01.png", 0.74f, 0.085f}, keysStarting("mapFloor")},
    {"map area name", 22, {"GameMain/GameMainMap/map_01.png", 0.2f, 0.075f}, keysStarting("mapArea")},
    // The band over a finished video.
    {"video end marker", 32, {nullptr, 360, 72}, keysStarting("videoTapToGoOn")},
};

// The box in design units, or an empty size when its picture is not built.
bool boxSize(const Box& box, float& width, float& height) {
    if (!box.picture) {
        width = box.width;
        height = box.height;
        return true;
    }
    SDL_Surface* picture = IMG_Load((kBuilt / box.picture).c_str());
    if (!picture) return false;
    width = box.width * float(picture->w) - 2 * box.inset;
    height = box.height * float(picture->h) - 2 * box.inset;
    SDL_FreeSurface(picture);
    return true;
}

TEST(PanelTextFitTest, EveryPanelTextFitsItsBoxInBothLanguages) {
    for (const Panel& panel : kPanels) {
        SCOPED_TRACE(panel.name);
        EXPECT_GE(panel.textSize, kSmallestText);
        float width = 0, height = 0;
        ASSERT_TRUE(boxSize(panel.box, width, height)) << "cannot read " << panel.box.picture;
        const int pointSize = int(std::lround(panel.textSize));
        const TextFit fit(HALVARD_JP_FONT, pointSize, int(width));
        ASSERT_TRUE(fit.isOpen()) << "cannot open " << HALVARD_JP_FONT;
        // The first line takes the font's height, each further one a line skip.
        const int lines = 1 + std::max(0, int((height - float(pointSize)) / float(fit.lineSkip())));
        for (const Language& language : kLanguages) {
            const auto texts = panel.texts(language);
            EXPECT_FALSE(texts.empty()) << language.name;
            for (const auto& [where, text] : texts) {
                const int count = fit.lineCount(text);
                EXPECT_LE(count, lines) << language.name << " " << where << " needs " << count << " lines of "
                                        << lines << " in " << width << " x " << height << ": " << text;
            }
        }
    }
}

} // namespace
