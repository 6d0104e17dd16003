#pragma once
// Creates the room layer of a room id (11, 12, 13, 22, 111 .. 283):
// GameMainRoomNNNLayer::create(). Implemented with the room layers in
// game/explore/rooms/RoomFactory.cpp. Returns an auto-released layer, or
// nothing for an unknown id or a layer whose init failed.

class GameMainBaseLayer;

GameMainBaseLayer* createRoomLayer(int roomId);
