#pragma once
// The game's wiring, made here once: the title scene is the first scene, a
// share success reported by the host unlocks the chosen hint (GameMainScene::
// snsSuccess), and rooms and views open their notes in the note layer. Every
// host (the Android entry, the desktop runner, a test standing in for a host)
// calls wireGame() before the host start entry; nothing else registers these
// hooks (see GameHooks).

void wireGame();
