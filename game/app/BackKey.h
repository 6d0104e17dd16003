#pragma once
// What the phone's back key does in the game: it taps the close button of the
// front-most open panel or view (the item close-up, a close-up view's way
// back, the notebook, the hint panel, the help pages), so that it closes the
// way the player's own tap would, and whatever stands in front of that button
// (a dialogue, a timed sequence's shield) takes the tap instead.

namespace engine {
class Node;
}

namespace BackKey {

// Marks a close button (a menu's picture item or a widget button) as one the
// back key taps.
void closesWith(engine::Node* button);

// Taps the marked button drawn in front of the others on the running scene,
// among those shown; false when none is shown (the host then sends the game
// to the background).
bool press();

} // namespace BackKey
