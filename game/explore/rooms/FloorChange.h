#pragma once
// The two halves of every change of floor (elevator, stairs up, stairs
// down): the picture sequence shown over the room, and the arrival, which
// replaces the layer map by the target area and shows its center room.

#include "engine/Engine.h"

#include <initializer_list>

namespace FloorChange {

// A black screen over the room with the first picture at the photograph's
// place, then the pictures one second each, each fading in and out.
void playPictures(engine::Node* room, const char* first, std::initializer_list<const char*> pictures);
// The leaving room goes off the scene, the area (17, 21 or 27) is assembled
// and its center room is shown.
void arrive(engine::Node* leaving, int area);

} // namespace FloorChange
