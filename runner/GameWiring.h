#pragma once
// Plugs the game's screens into the application shell's hooks: the title
// scene as the first scene, the main play scene's share success.

namespace runner {

void wireGame();

} // namespace runner
