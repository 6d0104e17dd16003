#pragma once
// The text table: every line the characters say and every story, ending and
// item text, by key. Loaded by the title scene from "wordPlist.plist", or from
// "wordPlistAnother.plist" when the flag isAnotherLaughage is set; each load
// replaces the whole content.

#include "engine/base/Value.h"

#include <string>

extern engine::Dict Word_Map;

// Reads the table of the current language into Word_Map.
void loadWordMap();

// The text under key. A key missing from the table is a content gap: it yields
// "[key]" so the gap shows on screen, and is logged once per loaded table.
std::string wordText(const std::string& key);
