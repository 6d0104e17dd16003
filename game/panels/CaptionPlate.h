#pragma once
// A word the game draws over a picture button's face, in the player's
// language: a plate covering the face (a few units in from its edges) with
// the word centred on it, wrapped within the plate. It is a child of the
// button, so it moves, scales and hides with it.

#include "engine/Engine.h"

#include <string>

// Units between the button's edges and the plate's.
inline constexpr float captionPlateInset = 4;
inline constexpr float captionTextSize = 22;

engine::Label* addCaptionPlate(engine::Node* button, const std::string& text);
