#pragma once
// One photographed room of the tower: its number and the state of its picture.
// The room map (GameApplication::getRoomMapInstance) holds one per seeded row.

#include "engine/base/Ref.h"

class GameMainRoom : public engine::Ref {
public:
    // A record holding 0 in both fields, auto-released.
    static GameMainRoom* create();
    GameMainRoom() = default;
    ~GameMainRoom() override = default;

    virtual int getRoomID() { return roomID_; }
    virtual void setRoomID(int roomID) { roomID_ = roomID; }
    virtual int getStatus() { return status_; }
    virtual void setStatus(int status) { status_ = status; }

private:
    int roomID_ = 0;
    int status_ = 0;
};
