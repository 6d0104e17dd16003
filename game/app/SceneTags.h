#pragma once
// Tags by which screens find one another on the play scene, the running scene
// and the inventory bar. Each shared tag is named here once; screens use the
// name, never the number.

namespace SceneTags {

// ---- On the play scene ----
inline constexpr int hud = 50;             // the play HUD
inline constexpr int itemShowShield = 700; // the item close-up's touch shield
inline constexpr int dialogueShield = 800; // dialogue, mini-game and ground-floor touch shield

// ---- On the running scene ----
inline constexpr int noteLayer = 777;      // the note layer
inline constexpr int sequenceShield = 901; // the shield of a timed sequence (TimedSequence)

// ---- On the inventory bar ----
inline constexpr int itemShowLayer = 123; // the item close-up

// ---- On the hint panel ----
inline constexpr int shareLayer = 51; // the share panel

} // namespace SceneTags
