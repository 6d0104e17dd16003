#pragma once
// The base of every room photograph and close-up view: the background that
// pans with the finger, the location caption, the four direction arrows, the
// save point written on entry, the moves between the rooms of the layer map
// and the hotspots that make the player character speak.

#include "engine/Engine.h"
#include "game/dialogue/LineSoundMap.h"

#include <cstdarg>
#include <map>
#include <optional>
#include <string>
#include <vector>

class GameMainRoom;
class GameMainUILayer;

// One tappable place of the shown photograph, in design coordinates, for the
// desktop reveal key and the scripted player.
struct RevealArea {
    enum class Kind { hotspot, tapArea, object };
    Kind kind;
    engine::Rect rect;
    // Hotspots: the text-table key of the words (or "" when none matches);
    // tap areas and objects: the node's name, else its picture file.
    std::string key;
    // Hotspots: the first line of the words.
    std::string firstLine;
};

class GameMainBaseLayer : public engine::Layer {
public:
    // Layer tags read by goLeft and goRight.
    static constexpr int tagCenterRoom = 100;
    static constexpr int tagLeftRoom = 101;
    static constexpr int tagRightRoom = 102;
    // Arrow tags; 11 and 12 mark a locked arrow that keeps its visibility.
    static constexpr int tagArrowUp = 1;
    static constexpr int tagArrowDown = 2;
    static constexpr int tagArrowLeft = 3;
    static constexpr int tagArrowRight = 4;
    static constexpr int tagLockedUp = 11;
    static constexpr int tagLockedDown = 12;
    // Name of a room layer shown by init, resumeGameLayer and the moves.
    static constexpr const char* roomChildName = "gameMainRoomChild";
    static constexpr const char* hotspotPicture = "GameMain/GameMainClick/serifTapMenu.png";

    // Set while the drum of room 171 is played with the tambourine.
    static bool isUsingDrum;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    // The room the player stands in while this layer shows: the room itself
    // (a close-up view says the room it lies over).
    virtual int roomStoodIn() const;

    void setBuLiFlag(bool panEnabled, const std::string& base, int state);
    void changeBuLiFlag(bool panEnabled);

    // Arrow set-ups: which arrows update shows (and the layer tag).
    void setNoUp();
    void setNoBack();
    void setOnLeftRoom();
    void setOnRightRoom();
    void setOnFirstTimeFirstRoom();
    void setOnCenterRoom();
    void setOnlyUp();
    void setOnlyDown();
    void setOnlyLeft();
    void setOnlyRight();
    void setNoDirection();
    void setOnViewPointRoom();

    // Builds the four arrows (pictures direction_btn_01..04, scale 1.3 x 1.2)
    // into one menu ordered left, down, up, right at (325, 168) on this layer,
    // each calling callback. Rooms and close-up views share it.
    void createDirectionPad(const engine::MenuCallback& callback);

    // Moves within the layer map. go and back answer false, and change
    // nothing, when the layer map holds no room in that direction.
    bool go();
    bool back();
    void goLeft();
    void goRight();
    void toGoUpFloor();

    // Rebuild area 17 (lock 1 opened) or area 23 (lock 2 opened) and show its
    // center room.
    void setReUp1();
    void setReUp2();

    void childFadeIn(engine::Scene* scene, engine::Node* layer, int z);
    void childFadeIn(GameMainBaseLayer* parent, engine::Node* layer);
    void childFadeIn(GameMainBaseLayer* parent, engine::Node* layer, int z);
    void childFadeOut(engine::Node* layer);
    static void removeInsulatingLayer();

    void setBgSpriteState();
    void setBgSpriteStateOnViewPoint(int state);
    static void didClickedBtn();

    // Hotspots: a rectangle of the photograph that speaks the formatted words
    // when tapped; with x, y, w and h all 0 the words are spoken at once.
    void setWordEnvent(float x, float y, float w, float h, const char* format, ...);
    void setWordEffectMusic(const LineSoundMap& sounds, float x, float y, float w, float h,
                            const char* format, ...);
    void menuItemCallback(engine::Ref* sender, const std::vector<std::string>& lines);
    void menuItemCallback2(engine::Ref* sender, const std::vector<std::string>& lines,
                           const LineSoundMap& sounds);
    // The stamp telling the player that memo n was saved.
    void doMemoListAction(int n);

    // Every hotspot, tap area and object on the background, plus the areas
    // rooms registered with addRevealArea (the yellow areas made at touch time).
    std::vector<RevealArea> revealAreas() const;
    void addRevealArea(const engine::Rect& inBackground, const std::string& key);

    // The words of a hotspot text cut at every "_" (empty pieces kept).
    static std::vector<std::string> splitWords(const std::string& text);
    // printf-style formatting into a buffer that grows until the result fits.
    static std::string formatWords(const char* format, va_list args);

    // Fields, in this order; a new layer starts with every field zero.
    engine::Sprite* background = nullptr;
    int roomId = 0;
    bool pressActive = false;
    float pressTime = 0;
    int backgroundState = 0;
    bool held = false;
    int touchState = 0;
    bool panned = false;
    engine::PictureItem* arrowUp = nullptr;
    engine::PictureItem* arrowDown = nullptr;
    engine::PictureItem* arrowLeft = nullptr;
    engine::PictureItem* arrowRight = nullptr;
    engine::TouchListenerSlot touchListener;
    engine::Size screenSize;
    std::string backgroundFile;
    std::string backgroundBase;
    float touchTime = 0;
    engine::Vec2 touchStart;
    float offsetX = 0;
    bool showUp = false;
    bool showDown = false;
    bool showLeft = false;
    bool showRight = false;
    bool panEnabled = false;
    bool dragging = false;
    engine::Label* captionLine1 = nullptr;
    engine::Label* captionLine2 = nullptr;
    GameMainUILayer* hud = nullptr;
    int adFrame = 0;

protected:
    void declareWords(const LineSoundMap* sounds, float x, float y, float w, float h,
                      const std::string& text);
    void setArrows(bool up, bool down, bool left, bool right, int layerTag);
    // Shows the arrows whose show flag is on with their tags 1..4 and hides
    // the others, except a locked up (11) or down (12) arrow.
    void showArrows();
    void rebuildArea(int area);
    // The record of a room in the room map (key: the id in decimal), or
    // nothing.
    static GameMainRoom* roomRecord(int id);

    struct Hotspot {
        engine::RefPtr<engine::MenuItem> item;
        std::string words;
        std::string firstLine;
        // The text-table key of words, looked up on the first revealAreas
        // call: only the reveal key and the scripted player need it.
        mutable std::optional<std::string> key;
    };
    std::vector<Hotspot> hotspots_;
    std::vector<RevealArea> extraRevealAreas_;
};
