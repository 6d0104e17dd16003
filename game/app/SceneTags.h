#pragma once
// Tags by which screens find one another on the play scene, the running scene,
// the story scene, the inventory bar, the hint panel and the dialogue box.
// Each shared tag is named here once; screens use the name, never the number.

namespace SceneTags {

// ---- On the play scene ----
inline constexpr int hud = 50;              // the play HUD
inline constexpr int itemShowShield = 700;  // the item close-up's touch shield
inline constexpr int dialogueShield = 800;  // dialogue, mini-game and ground-floor touch shield
inline constexpr int insulatingLayer = 900; // the shield GameMainBaseLayer::removeInsulatingLayer takes away

// ---- On the running scene ----
inline constexpr int noteLayer = 777;      // the note layer
inline constexpr int sequenceShield = 901; // the shield of a timed sequence (TimedSequence)

// ---- On the story scene ----
inline constexpr int storyLayer = 1; // the story layer (GameStoryLayer); its shield is dialogueShield

// ---- On the inventory bar ----
inline constexpr int itemShowLayer = 123; // the item close-up

// ---- On the hint panel and its topic items ----
inline constexpr int shareLayer = 51;    // the share panel
inline constexpr int hintLockBadge = 17; // a locked topic's badge, child of the topic item

// ---- On the dialogue box and the view point of the band ----
inline constexpr int darkLayer = 225; // the black layer of end code 1710 and of the band performance

} // namespace SceneTags
