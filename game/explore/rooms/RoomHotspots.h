#pragma once
// The places of every room photograph that only make the player character
// speak, as one table read by GameMainRoomLayer::declareHotspots.

#include "game/data/WordMap.h"

#include <span>
#include <string>

struct RoomHotspot {
    int roomId;
    // Text-table key of the words; nullptr marks the place of a note that
    // was already read, which says nothingMoreLine instead.
    const char* key;
    // End-code piece appended to the words ("_500333"), or "".
    const char* suffix;
    // Lower-left corner as fractions of the photograph, then the horizontal
    // and vertical scale of the hotspot picture.
    float x, y, w, h;
};

// What the place of a note already read says (the backspace is part of the line).
inline std::string nothingMoreLine() {
    return "\b" + wordText("lineNothingMore");
}

// Every row, grouped by room in ascending room order.
std::span<const RoomHotspot> roomHotspots();
// The rows of one room, in declaration order (empty for a room without any).
std::span<const RoomHotspot> roomHotspots(int roomId);
