#pragma once
// The rooms that have only the hotspots of the room table and their arrows
// (a locked arrow included): one class per room id from one template.

#include "game/explore/rooms/GameMainRoomLayer.h"

template <int Id> class GameMainPlainRoomLayer : public GameMainRoomLayer {
public:
    static GameMainPlainRoomLayer* create() { return engine::createPooled<GameMainPlainRoomLayer>(); }
    GameMainPlainRoomLayer() : GameMainRoomLayer(Id) {}
};

using GameMainRoom112Layer = GameMainPlainRoomLayer<112>;
using GameMainRoom113Layer = GameMainPlainRoomLayer<113>;
using GameMainRoom122Layer = GameMainPlainRoomLayer<122>;
using GameMainRoom123Layer = GameMainPlainRoomLayer<123>;
using GameMainRoom132Layer = GameMainPlainRoomLayer<132>;
using GameMainRoom141Layer = GameMainPlainRoomLayer<141>;
using GameMainRoom142Layer = GameMainPlainRoomLayer<142>;
using GameMainRoom152Layer = GameMainPlainRoomLayer<152>;
using GameMainRoom162Layer = GameMainPlainRoomLayer<162>;
using GameMainRoom163Layer = GameMainPlainRoomLayer<163>;
using GameMainRoom172Layer = GameMainPlainRoomLayer<172>;
using GameMainRoom173Layer = GameMainPlainRoomLayer<173>;
using GameMainRoom181Layer = GameMainPlainRoomLayer<181>;
using GameMainRoom211Layer = GameMainPlainRoomLayer<211>;
using GameMainRoom212Layer = GameMainPlainRoomLayer<212>;
using GameMainRoom213Layer = GameMainPlainRoomLayer<213>;
using GameMainRoom242Layer = GameMainPlainRoomLayer<242>;
using GameMainRoom251Layer = GameMainPlainRoomLayer<251>;
using GameMainRoom252Layer = GameMainPlainRoomLayer<252>;
using GameMainRoom272Layer = GameMainPlainRoomLayer<272>;
using GameMainRoom273Layer = GameMainPlainRoomLayer<273>;
using GameMainRoom281Layer = GameMainPlainRoomLayer<281>;
using GameMainRoom282Layer = GameMainPlainRoomLayer<282>;
