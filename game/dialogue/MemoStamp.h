#pragma once
// The stamp telling the player a memo was saved: picture n pops up on the
// running scene at a place, holds a moment and fades out; then `after` runs
// (when given) and the stamp removes itself.

#include "engine/Engine.h"

#include <functional>

engine::Sprite* runMemoStamp(int n, engine::Vec2 at, std::function<void()> after = nullptr);

// Where the stamp pops up on a screen of the given size: the middle, above
// the dialogue box's place, so the line being read stays clear of it.
engine::Vec2 memoStampPlace(const engine::Size& screen);
