#pragma once
// The picture puzzle "minigame_02": the tower cut into nine tiles, each shown
// in one of five versions; a tap turns a tile to its next version, and the
// picture is right when every tile shows version 3.

#include "engine/Engine.h"
#include "game/puzzles/MiniGameTouchLayer.h"

class MiniGameLayer2 : public MiniGameTouchLayer {
public:
    static constexpr int tileCount = 9;
    static constexpr int versionCount = 5;
    static constexpr int rightVersion = 3;
    static constexpr float tileSize = 160;
    static constexpr const char* confirmButtonName = "confirm";

    static MiniGameLayer2* createMiniGameLayer(const char* name);
    bool init(const char* name);

    void createHalvardPicture();
    void updateHalvardPicture(int row, int column);
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void menuGoCallback(engine::Ref* sender);

    int tileVersion(int index) const { return tileVersions[index]; }
    void setTileVersion(int index, int version);
    bool isSolved() const;
    // The centre of tile index (reading order) in the layer.
    engine::Vec2 tileCentre(int index) const;

private:
    using MiniGameTouchLayer::init;
    void placeTile(int index);

    int tileVersions[tileCount] = {};
    engine::Vec2 gridOrigin;
};
