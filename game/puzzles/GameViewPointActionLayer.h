#pragma once
// A close-up view opened over a room: its photograph (never panning), the
// back arrow, and either timed words spoken on opening or one tappable spot,
// the hotspot, whose answers to the item in hand and to the progress flags
// are the puzzles of the game. Files:
//   GameViewPointActionLayer.cpp          creation, entry, touch flow, leaving
//   GameViewPointActionLayerSetUp.cpp     the hotspot table and the timed words
//   GameViewPointActionLayerRules.cpp     touchMethod: what a tap does, view by view
//   GameViewPointActionLayerSequences.cpp the falling board, the telescope sweep,
//                                         the band and the ending ride

#include "engine/Engine.h"
#include "game/dialogue/DialogueRecord.h"
#include "game/explore/GameMainBaseLayer.h"

#include <initializer_list>
#include <span>
#include <string>

class GameDialogueLayer;
class TimedSequence;

class GameViewPointActionLayer : public GameMainBaseLayer {
public:
    // Tags and names other screens look for.
    static constexpr int penTag = 1001;           // view 121: the pen on the shelf
    static constexpr int coinShelfSpotTag = 2214; // view 221: the spot that opens view 2214
    static constexpr const char* bandName = "1711_0";
    // The band picture's tag is the step of its performance; at the last
    // step the stage is open.
    static constexpr int bandLastStep = 5;
    static constexpr const char* djName = "1712_0";
    // The votive tablet on its rack (views 261, 2616 and 2617), front and back.
    static constexpr const char* tabletFront = "GameMain/GameMainItem/itemu_ema_small_1.png";
    static constexpr const char* tabletBack = "GameMain/GameMainItem/itemu_ema_small_2.png";

    static GameViewPointActionLayer* createGameViewPointActionLayer(int viewPointId, int hotspotId,
                                                                    int roomId);
    virtual void initGameViewPointActionLayer(int viewPointId, int hotspotId);

    void onEnter() override;
    void onExit() override;
    int roomStoodIn() const override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The words of a view opened without hotspot, 0.5 s after it was built.
    void scheduleShowWord(int viewPointId);
    // What a tap does; point is in the photograph's node space.
    void touchMethod(engine::Vec2 point, engine::Touch* touch, engine::Event* event);
    void menuCallback(engine::Ref* sender);
    // Tutorial steps 8 -> 9 -> 10 of view 11.
    void teachingMethod();
    // Next picture of the falling board (view 262).
    void changePicCall();
    // End of the telescope sweep (view 2615).
    void noTouchRemoveAndSayWords();
    // The band of view 1711: the performance, its pictures, and its end
    // (called by the dialogue of end code 1710).
    void bandmPlayMusic();
    void showBandms(int step);
    void afterBandmPlayEnd();
    // End of the ending ride of view 2413: the story's chapter 10.
    void elevatorStoryEnd(float dt);

    // A continued game whose special ticket was used but whose ending never
    // came (the game was cut during the ride): the room opens view 2413
    // again and the ride runs once more. True when it did.
    static bool resumeEndingRide(GameMainBaseLayer* room);

    engine::Sprite* hotspot = nullptr;
    engine::Sprite* glassSprites[3] = {};
    int viewPointId = 0;
    int hotspotId = 0;
    bool isHandled = false;
    GameDialogueLayer* dialogueLayer = nullptr;
    // The view's own timed sequence (and its shield) while one runs; the
    // sequence's end clears it.
    TimedSequence* touchShield = nullptr;
    engine::Sprite* dropSprite = nullptr;
    engine::Sprite* boardSprite = nullptr;
    engine::Sprite* coinSprite = nullptr;
    int dropFrame = 0;
    engine::Sprite* noteSprite = nullptr;
    int noteIndex = 0;
    int noteState = 0;

private:
    // ---- Set-up ----
    void addHotspot(int h);
    void addHotspotExtras(int h);
    void addNoteOrNothingMore(const char* picture, float x, float y);
    void addBoardShadows();
    engine::Sprite* addToPhotograph(const char* picture, float x, float y, int z);

    // ---- Rules ----
    bool isGroupA() const;
    bool hitsHotspot(engine::Vec2 p) const;
    bool groupAExtraSpots(engine::Vec2 p);
    void groupAHotspot();
    void touchAnywhere(engine::Vec2 p);
    void penOnShelf(engine::Vec2 p);
    bool groupC();
    // Whether a 440 x 320 area centred at fractions (x, y) of the
    // photograph holds p.
    bool insideTemporaryArea(float x, float y, engine::Vec2 p) const;

    void rule221();
    void rule261();
    void rule151();
    void rule2614();
    void rule11();
    void rule111();
    void rule121();
    void rule182();
    void rule222();
    void rule231();
    bool rule253();
    void penLightBack();
    void penLightIn();
    void rule1531();
    void rule1711();
    void rule1712();
    void rule2411();
    void rule2412();
    void rule2413();
    void rule2621();
    // Pen light and votive tablet both in place (rooms 253 and 261): the
    // rack lights up, and the board falls once the figure stands too.
    void tabletLit();

    // The boards of the frame of view 1531, in the order of its glass sprites.
    static constexpr int frameBoards[3] = {40, 32, 13};
    // How many of them are in the frame, and the glass picture of board i.
    static int boardsInFrame();
    static std::string glassPicture(int i);

    // The hotspot rule of a view of group A or group C.
    struct ViewRule {
        int viewPointId;
        void (GameViewPointActionLayer::*rule)();
    };
    static const ViewRule groupARules[];
    static const ViewRule groupCRules[];
    // The row of view v in rules, or nothing.
    static const ViewRule* ruleOf(std::span<const ViewRule> rules, int v);

    // ---- Actions ----
    // A dialogue box on this view at GameDialogueLayer::boxZOrder with the lines of the keys.
    GameDialogueLayer* box(std::initializer_list<const char*> keys, int endCode = 0);
    GameDialogueLayer* box(const DialogueLines& lines, int endCode = 0);
    // The lines of key and an end-code suffix, spoken at once.
    void sayWords(const char* key, const char* event);
    void sayNothingMore();
    void openViewOver(GameMainBaseLayer* parent, int v, int h, int z);
    void openMiniGame(engine::Node* parent, const char* name, int z);
    static void setRoomStatus(int roomId, int status);
    // The bar gives the item, takes it (used up), or holds it as the
    // player's before it is given.
    static void give(int itemId);
    static void take(int itemId);
    static void reserve(int itemId);
    static void progressEvent(const char* action);
    // The room the view belongs to: the nearest room layer above it.
    GameMainBaseLayer* owningRoom() const;

    // ---- Sequences ----
    void startFallingBoard();
    void startTelescopeSweep();
    void startRide(bool again);

    // Takes every touch before the room underneath (scene-graph priority).
    engine::TouchListenerSlot viewListener_;
};
