#pragma once
// The dimmed backdrop of the title's and the play screens' small panels: a
// black colour layer of alpha 155 over the whole window, and a touch listener
// on the panel that claims and swallows every touch, so nothing below it
// reacts while the panel is up. The panel's own buttons lie in front and
// still receive their touches.

namespace engine {
class TouchListener;
class Node;
} // namespace engine

engine::TouchListener* addModalBackdrop(engine::Node* panel, int zOrder);
