#pragma once
// What the full-screen panels of play (hint panel, memo list, note, help pages
// in play) lay first: the black strip at the bottom and two bands, one above
// the inventory bar and one under the top edge, at opacity 200, z-order 0,
// tag 1. The host's icons over the play HUD (3, 5 and 6), which such a panel
// hides while it is up. And the conversion of a design point into the frame's
// pixels for the host's promotion icons placed over a panel.

namespace engine {
class Node;
}

void addPanelBackdrop(engine::Node* panel);

void hideHudIcons();
// Back at the places the host keeps for them.
void showHudIcons();

// s: frame width / design width; letterbox: the frame's empty band below the
// design screen, in pixels; the frame's and the design screen's heights.
struct IconFrame {
    float s;
    float letterbox;
    float frameHeight;
    float designHeight;
};
IconFrame iconFrame();
