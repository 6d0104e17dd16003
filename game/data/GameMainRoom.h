#pragma once
// One photographed room of the tower: its number and the state of its picture.
// The room map (GameApplication::getRoomMapInstance) holds one per seeded row.
// The record knows whether its status differs from the one last saved, so the
// frame's save point writes only the rooms that changed.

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
    virtual void setStatus(int status);

    // The status differs from the saved row.
    bool isUnsaved() const { return status_ != savedStatus_; }
    // The row now holds what the record holds (after a load or a save).
    void markSaved() { savedStatus_ = status_; }

private:
    int roomID_ = 0;
    int status_ = 0;
    int savedStatus_ = 0;
};
