/*
 * Holds the story as two constant tables and answers three lookups by scanning them from the top.
 * Step numbers are keys, not positions: gaps are allowed, and the first match wins, so a number
 * must stay unique within its table. The tables are independent: step 112 has lines but no
 * picture, step 207 a picture but no script row. Both are filled during program start-up, so
 * static initialisers in other sources must not call these lookups. A cue's index counts within
 * its own row: cue 5 of step 401 belongs to the sixth line, story408.
 */
#include "game/story/StoryStep.h"

#include <algorithm>

namespace {

using enum StoryAction;

// "auto": once the step's dialogue is finished the next step begins. A step
// whose last record is a memo code pops the scene when the memo stamp ends.
const std::vector<StoryStep> kSteps = {
    // The opening of a new game.
    {.step = 1, .lines = {"begining01", "begining02"}, .autoNext = true},
    {.step = 2, .lines = {"begining03"}, .endCode = 1, .autoNext = true, .action = hopPicture},
    {.step = 4,
     .lines = {"begining04", "begining05", "begining06", "begining07", "begining08", "begining09"},
     .autoNext = true,
     .action = showHeroine},
    {.step = 5, .action = fadeOutHeroine},
    {.step = 6, .lines = {"begining10", "begining11"}, .autoNext = true, .action = liftBlackCover},
    {.step = 7, .lines = {"begining12"}, .autoNext = true},
    {.step = 8,
     .lines = {"begining13", "begining14", "begining15", "begining16", "begining17", "begining18"},
     .autoNext = true},
    {.step = 9, .lines = {"begining19"}, .endCode = 60001},
    // The ending.
    {.step = 10, .lines = {"ENDING_01"}, .autoNext = true, .action = endingReset},
    {.step = 11, .lines = {"ENDING_02"}, .autoNext = true, .action = endingMusic},
    {.step = 12,
     .lines = {"ENDING_03", "ENDING_04", "ENDING_05", "ENDING_06", "ENDING_07"},
     .autoNext = true},
    {.step = 13,
     .lines = {"ENDING_08", "ENDING_09", "ENDING_10", "ENDING_11", "ENDING_12", "ENDING_13", "ENDING_14",
               "ENDING_15"},
     .autoNext = true},
    {.step = 14,
     .lines = {"ENDING_16", "ENDING_17", "ENDING_18", "ENDING_19"},
     .cues = {{0, "GameMusic/muon.mp3"}},
     .autoNext = true},
    {.step = 15,
     .lines = {"ENDING_20", "ENDING_21", "ENDING_22", "ENDING_23", "ENDING_24"},
     .autoNext = true},
    {.step = 16, .lines = {"ENDING_32"}, .autoNext = true, .action = ringSound},
    {.step = 17, .lines = {"ENDING_25", "ENDING_26", "ENDING_27"}, .autoNext = true},
    {.step = 18, .lines = {"ENDING_28", "ENDING_29", "ENDING_30", "ENDING_31"}, .autoNext = true},
    {.step = 19, .action = finalSequence},
    // Chapter 1: after the telephone keypad.
    {.step = 101,
     .lines = {"story101", "story102", "story103", "story104"},
     .cues = {{0, "GameMusic/music_tel_yobidashi.mp3"},
              {2, "GameMusic/music_tel_yobidashi.mp3"},
              {3, "GameMusic/SE_TEL_DERU_KOSHU.mp3"}},
     .autoNext = true},
    {.step = 102, .lines = {"story105", "story106", "story107"}, .autoNext = true},
    {.step = 103, .lines = {"story108", "story109", "story110", "story111"}, .autoNext = true},
    {.step = 104, .lines = {"story112", "story113", "story114", "story115"}, .autoNext = true},
    {.step = 105,
     .lines = {"story116", "story117", "story118"},
     .cues = {{0, "GameMusic/TEL_BUTSU.mp3"}, {1, "GameMusic/music_tel_tsutsu.mp3"}},
     .autoNext = true},
    {.step = 106,
     .lines = {"story119", "story120", "story121", "story122", "story123"},
     .cues = {{1, "GameMusic/SE_RUN.mp3"}, {2, "GameMusic/muon.mp3"}},
     .autoNext = true},
    {.step = 107, .lines = {"story124", "story125"}, .cues = {{1, "GameMusic/muon.mp3"}}, .autoNext = true},
    {.step = 108, .lines = {"story126", "story127", "story128"}, .autoNext = true},
    {.step = 109, .lines = {"story129", "story130"}, .cues = {{1, "GameMusic/muon.mp3"}}, .autoNext = true},
    {.step = 110, .lines = {"story131", "story132"}, .autoNext = true},
    {.step = 111, .lines = {"story133"}, .autoNext = true},
    {.step = 112, .lines = {"story134"}, .autoNext = true},
    {.step = 113, .lines = {"story135", "story136"}, .autoNext = true},
    {.step = 114, .lines = {"story137", "story138"}, .autoNext = true},
    {.step = 115, .action = popScene},
    // Chapter 2.
    {.step = 201,
     .lines = {"story201", "story202", "story203"},
     .cues = {{0, "GameMusic/SE-hintChakushin.mp3"}},
     .autoNext = true},
    {.step = 202, .lines = {"story204", "story205", "story206"}, .autoNext = true},
    {.step = 203, .lines = {"story207", "story208", "story209"}, .autoNext = true},
    {.step = 204, .lines = {"story210", "story211", "story212"}, .autoNext = true},
    {.step = 205, .lines = {"story213", "story214", "story215", "story216"}, .autoNext = true},
    {.step = 206,
     .lines = {"story217", "story218", "story219", "story220"},
     .lastRecord = 500002,
     .cues = {{1, "GameMusic/music_tel_tsutsu.mp3"}}},
    // Chapter 3, with the first video.
    {.step = 251,
     .lines = {"story251", "story252", "story253"},
     .cues = {{0, "GameMusic/muon.mp3"}},
     .autoNext = true},
    {.step = 252, .action = playVideo, .video = "GameMain/GameVideoPlay/1.mp4", .buttonTag = 23},
    {.step = 300,
     .lines = {"story300", "story301", "story302"},
     .cues = {{0, "GameMusic/SE-hintChakushin.mp3"}},
     .autoNext = true},
    {.step = 301, .lines = {"story303", "story304", "story305", "story306"}, .autoNext = true},
    {.step = 302,
     .lines = {"story307", "story308", "story309", "story310", "story311"},
     .cues = {{0, "GameMusic/muon.mp3"}},
     .autoNext = true},
    {.step = 303,
     .lines = {"story312", "story313", "story314"},
     .lastRecord = 500072,
     .cues = {{1, "GameMusic/music_tel_tsutsu.mp3"}}},
    // Chapter 4, with the second video.
    {.step = 350, .lines = {"story350", "story351", "story352"}, .autoNext = true},
    {.step = 351, .action = playVideo, .video = "GameMain/GameVideoPlay/2.mp4", .buttonTag = 24},
    {.step = 400,
     .lines = {"story400", "story401", "story402"},
     .cues = {{1, "GameMusic/SE-hintChakushin.mp3"}},
     .autoNext = true},
    {.step = 401,
     .lines = {"story403", "story404", "story405", "story406", "story407", "story408", "story409",
               "story410"},
     .lastRecord = 500192,
     .cues = {{5, "GameMusic/music_tel_tsutsu.mp3"}}},
    // Chapter 5: down to floor 1.
    {.step = 435,
     .lines = {"story435", "story436", "story437", "story438", "story439", "story440", "story441", "story442",
               "story443", "story444", "story445", "story446", "story447", "story448", "story449"},
     .lastRecord = 500223,
     .autoNext = true},
    // Chapter 6, with the third video.
    {.step = 490,
     .lines = {"story490", "story491", "story492", "story493", "story494", "story495", "story496"},
     .cues = {{0, "GameMusic/music_missionComplete.mp3"}},
     .autoNext = true},
    {.step = 491, .action = playVideo, .video = "GameMain/GameVideoPlay/3.mp4", .buttonTag = 25},
    {.step = 500,
     .lines = {"story500", "story501", "story502"},
     .cues = {{1, "GameMusic/SE-hintChakushin.mp3"}},
     .autoNext = true},
    {.step = 501, .lines = {"story503", "story504"}, .cues = {{0, "GameMusic/muon.mp3"}}, .autoNext = true},
    {.step = 502,
     .lines = {"story505", "story506", "story507", "story508"},
     .cues = {{0, "GameMusic/muon.mp3"}},
     .autoNext = true},
    {.step = 503,
     .lines = {"story509", "story510", "story511", "story512", "story513"},
     .cues = {{0, "GameMusic/muon.mp3"}},
     .autoNext = true},
    {.step = 504,
     .lines = {"story514", "story515", "story516", "story517"},
     .lastRecord = 500252,
     .cues = {{2, "GameMusic/music_tel_tsutsu.mp3"}},
     .autoNext = true},
    // Chapter 7, with the fourth video.
    {.step = 550,
     .lines = {"story550", "story551", "story552"},
     .cues = {{1, "GameMusic/muon.mp3"}},
     .autoNext = true},
    {.step = 551, .action = playVideo, .video = "GameMain/GameVideoPlay/4.mp4", .buttonTag = 26},
    {.step = 600, .lines = {"story600"}, .cues = {{0, "GameMusic/SE-hintChakushin.mp3"}}, .autoNext = true},
    {.step = 601, .lines = {"story601", "story602"}, .cues = {{0, "GameMusic/muon.mp3"}}, .autoNext = true},
    {.step = 602,
     .lines = {"story603", "story604", "story605", "story606"},
     .cues = {{0, "GameMusic/muon.mp3"}},
     .autoNext = true},
    {.step = 603,
     .lines = {"story607", "story608", "story609"},
     .lastRecord = 500282,
     .cues = {{0, "GameMusic/muon.mp3"}},
     .autoNext = true},
    // Chapter 8, with the fifth video: the lines run on to the video, whose
    // continue button leads to chapter 9 in this same scene.
    {.step = 650,
     .lines = {"story650", "story651", "story652", "story653", "story654"},
     .cues = {{1, "GameMusic/muon.mp3"}},
     .autoNext = true},
    {.step = 651, .action = playVideo, .video = "GameMain/GameVideoPlay/5.mp4", .buttonTag = 27},
    {.step = 700, .lines = {"story700"}, .cues = {{0, "GameMusic/SE-hintChakushin.mp3"}}, .autoNext = true},
    {.step = 701,
     .lines = {"story701", "story702", "story703"},
     .cues = {{0, "GameMusic/muon.mp3"}},
     .autoNext = true},
    {.step = 702,
     .lines = {"story704", "story705", "story706", "story707", "story708"},
     .cues = {{0, "GameMusic/muon.mp3"}},
     .autoNext = true},
    {.step = 703, .lines = {"story709"}, .cues = {{0, "GameMusic/muon.mp3"}}, .autoNext = true},
    {.step = 704, .action = popScene},
};

// Maps one picture to the steps that show it, so a shared file name is written once; the video
// steps 252, 351, 491, 551 and 651 are one entry, for example. To give a new step an existing
// picture, append its number to that entry. A number listed in two entries would get the picture
// of the earlier one. A step needs no script row to be listed here: 207, 304, 402, 436, 460 and
// 505 have none.
struct PictureSteps {
    const char* picture;
    // The order inside a list has no effect, since picture() only tests whether the number is
    // present. No entry holds a number below 101, so the opening and ending steps 1 to 19 get no
    // picture from this table.
    std::vector<int> steps;
};

// The same picture serves several steps.
const PictureSteps kPictures[] = {
    {"GameStory/story_bg_100_TEL.jpg", {101, 103, 105}},
    {"GameStory/story_bg_100_ryo1.jpg", {102, 104}},
    {"GameStory/story_bg_106.jpg", {106}},
    {"GameStory/story_bg_100_ototo1.jpg", {107}},
    {"GameStory/story_bg_100_ototo2.jpg", {108, 110}},
    {"GameStory/story_bg_100_ototo3.jpg", {109}},
    {"GameStory/story_bg_111.jpg", {111}},
    {"GameStory/story_bg_113.jpg", {113}},
    {"GameStory/story_bg_114.jpg", {114}},
    {"GameStory/story_bg_ryo1.jpg", {201, 300, 400, 500, 600, 700}},
    {"GameStory/story_bg_ryo2.jpg", {202, 206, 207, 301, 402}},
    {"GameStory/story_bg_mika1.jpg", {203, 205, 302, 503, 602, 702}},
    {"GameStory/story_bg_ryo3.jpg", {204, 303, 304, 401, 501, 502, 504, 505, 601, 603, 701, 703}},
    {"GameStory/story_bg_251.jpg", {251}},
    {"GameStory/story_bg_252.jpg", {252, 351, 491, 551, 651}},
    {"GameStory/story_bg_350.jpg", {350}},
    {"GameStory/story_bg_435.jpg", {435, 436, 460}},
    {"GameStory/story_bg_490.jpg", {490}},
    {"GameStory/story_bg_550.jpg", {550}},
    {"GameStory/story_bg_650.jpg", {650}},
};

} // namespace

// Compares the number with the rows until one fits. The result points into kSteps itself, which is
// constant and never resized, so the pointer stays valid while the program runs and the caller
// must not delete it. find(435) gives the row with 15 lines and last record 500223; find(3) gives
// nullptr, because the script goes from step 2 straight to step 4.
const StoryStep* StoryStep::find(int step) {
    // The row must be bound by reference: with a copy, &row would be the address of a loop
    // variable that no longer exists after the return.
    for (const auto& row : kSteps)
        if (row.step == step) return &row;
    // Reaching this point is a normal result, so callers must test for null before they read a
    // field. Null does not tell an unused number such as 3 from a step such as 304, which has only
    // a picture.
    return nullptr;
}

// Reads the codes from the script rows themselves, so a code added to a row is recognised here
// without a second list to maintain. 500002 is found at step 206 and gives true. 60001 gives
// false: it is the endCode of step 9, a field this search does not look at.
bool StoryStep::isLastRecord(int code) {
    // Rows without a memo code keep lastRecord at 0, so without this test the code 0 would match
    // the very first row, step 1, and pass for a memo code. For 0 the && also skips the scan;
    // otherwise any_of stops at the first match.
    return code != 0 &&
           std::ranges::any_of(kSteps, [code](const StoryStep& row) { return row.lastRecord == code; });
}

// Does not go through find(), so it also answers for steps without a script row, such as 505. The
// result points to a string literal: it stays valid for the whole run and must not be freed.
const char* StoryStep::picture(int step) {
    // The outer loop walks the entries and the inner search walks one entry's steps; end() means
    // the number is not in this list and the next entry is tried. For step 104 the list 101, 103,
    // 105 fails, then 102, 104 matches and story_bg_100_ryo1.jpg is returned.
    for (const auto& entry : kPictures)
        if (std::ranges::find(entry.steps, step) != entry.steps.end()) return entry.picture;
    // Unlike find() this never gives null, so callers check for an empty string instead before
    // they use the result as a file name. Steps 112, 115 and 704 end here although they have
    // script rows.
    return "";
}
