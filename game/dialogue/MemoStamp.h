#pragma once
// The stamp telling the player a memo was saved: picture n pops up on the
// running scene at a place, holds a moment and fades out; then `after` runs
// (when given) and the stamp removes itself.

#include "engine/Engine.h"

#include <functional>

engine::Sprite* runMemoStamp(int n, engine::Vec2 at, std::function<void()> after = nullptr);
