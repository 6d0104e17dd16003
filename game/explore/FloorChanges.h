#pragma once
// The three ways between floors: the elevator from the ground-floor hall
// (room 022) to floor 2, the stairs down from room 271 to floor 1 and the
// stairs up from room 171 to floor 2. Each plays a full-screen picture
// sequence over the room and then replaces the whole layer map with the
// target area. The room classes own the members the game names (goUpFloor,
// elevotorStoryEnd, downStair, upStairEnd, ...) and call these.

#include <functional>
#include <string>
#include <vector>

class GameMainBaseLayer;

// The once flags of a staircase room.
struct StairsState {
    bool started = false;     // a second tap during the sequence does nothing
    bool firstUnlock = false; // room 271: the key has just opened the padlock
};

namespace FloorChanges {

// A black layer over the room with the pictures shown one per second, each
// fading in for 0.25 s, held for 0.5 s and fading out for 0.25 s.
void playPictureSequence(GameMainBaseLayer* room, const std::vector<std::string>& pictures);

// Removes the layer map's leavingKey from the scene, fills the map with the
// five fresh layers of area and adds the new center room to the scene.
void arriveInArea(int area, const char* leavingKey);

// ---- Elevator, room 022 ----
// A tap on the gate: with the ticket (item 41) in hand, use it, run the
// hall's tutorial step, then goUpFloor. Returns whether the ticket was used.
bool useTicketAtGate(const std::function<void()>& tutorialStep, const std::function<void()>& goUpFloor);
// Schedules end on the hall after 6 s, plays the ride and its pictures.
void goUpFloor(GameMainBaseLayer* hall, std::function<void(float)> end);
// The ride's end: area 21, room 212 shown, shield gone, line "22C1A".
void elevatorArrived();

// ---- Stairs down, room 271 ----
// A tap on the padlock (key, item 9).
void padlockTapped(StairsState& state, const std::function<void()>& downStair);
// Starts the walk down once; end runs after 1 s.
void downStair(GameMainBaseLayer* room, StairsState& state, std::function<void(float)> end);
// Area 17 with room 172 shown; after the first unlock the line "27F1A".
void downStairEnd(StairsState& state);

// ---- Stairs up, room 171 ----
// A tap on the stairs: the lock line while lock 1 is closed, else upStair.
void stairsUpTapped(const std::function<void()>& upStair);
// Starts the walk up once (and ends any drum play); end runs after 1 s.
void upStair(GameMainBaseLayer* room, StairsState& state, std::function<void(float)> end);
// Area 27 with room 272 shown.
void upStairEnd();

// The pictures of each sequence.
std::vector<std::string> elevatorPictures();
std::vector<std::string> stairsPictures(bool up);

} // namespace FloorChanges
