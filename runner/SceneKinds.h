#pragma once
// The parts of the probe that know the game's screen classes: which kind of
// scene runs, which dialogue lines are on screen, what counts as a button,
// where a bar slot is.

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace runner {

std::string kindOfScene(engine::Scene* scene);
std::vector<std::string> shownDialogueLines(engine::Scene* scene);
bool isTappable(engine::Node* node);
std::optional<engine::Vec2> barSlotCenter(int slot);

} // namespace runner
