#pragma once
// The tutorial of the very first game: a step machine over the flags
// isOnHelpStory and isHelpStepNum, run from the ground-floor rooms'
// teachingMethod when they are entered (and from room 011 on its first tap on
// nothing, and when view 11 closes). Each step sets the room's panning and
// arrows; with the tutorial off they get their normal controls.
//
// Every step function but room 013's first adds an empty dialogue box to the
// room: it claims the next tap and closes on it, so the tap after a step
// does nothing else.

class GameMainBaseLayer;

namespace Tutorial {

void room011(GameMainBaseLayer* room);
void room012(GameMainBaseLayer* room);
void room013(GameMainBaseLayer* room);
void room022(GameMainBaseLayer* room);

} // namespace Tutorial
