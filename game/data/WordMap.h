#pragma once
// The text table: every line the characters say and every story, ending and
// item text, by key. Loaded by the title scene from "wordPlist.plist", or from
// "wordPlistAnother.plist" when the flag isAnotherLaughage is set; each load
// replaces the whole content. Loading the English table also has pictures
// read from their English twins, named with englishPictureSuffix before the
// extension ("GameMain/map_01.png" from "GameMain/map_01_en.png"), where
// such a twin exists.

#include "engine/base/Value.h"

#include <string>

extern engine::Dict Word_Map;

inline constexpr const char* englishPictureSuffix = "_en";

// Reads the table of the current language into Word_Map, and has pictures
// read in that language (usePicturesOf).
void loadWordMap();
// Pictures from now on: their English twins (true) or the stored ones.
void usePicturesOf(bool english);

// The text under key. A key missing from the table is a content gap: it yields
// "[key]" so the gap shows on screen, and is logged once per loaded table.
std::string wordText(const std::string& key);
