#pragma once

#include "IconSet.h"
#include "Manifest.h"
#include "Painter.h"

#include <string>
#include <vector>

namespace halvard::assets {

// The items' pictures: each item and state is an icon of the set in a composition of its own (the
// battery taken out, the light shining, the box open, the glass emptying), so that every picture
// is told apart at a glance on the bar. A bar picture is the object on a tile; a close-up is the
// object larger with its name written under it in the picture's language; a lying picture is the
// object alone on a transparent ground, as it lies in a room.
//
//   item PATH SIZE DRAWING bar|closeup|lying [| 日本語名 / English name [| more words]]
bool isItemDrawing(const std::string& name);
// The icons the item drawings use, for the check that the set has them all.
std::vector<std::string> itemDrawingIcons();
void drawItem(Painter& painter, const IconSet& icons, const ManifestEntry& entry);
// Whether the entry is the English twin of a picture with words ("_en" before the extension).
bool isEnglishTwin(const std::string& path);
// The part of a "日本語 / English" text a picture in that language shows (the whole text when it has
// no such parts).
std::string inLanguage(const std::string& text, bool english);

} // namespace halvard::assets
