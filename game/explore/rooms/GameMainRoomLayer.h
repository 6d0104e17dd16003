#pragma once
// What all 52 room photographs share: building the room in one order
// (picture, arrows, base layer, objects, hotspots of the room table,
// direction pad), the arrows' dispatch with the locked arrows, the center
// rooms' forward and back moves that complete the new area, the touch
// handling of rooms with objects, and the objects every room may lay on its
// photograph (items to pick up, a note, tap areas, yellow areas, the scope
// window).

#include "game/explore/GameMainBaseLayer.h"
#include "game/explore/rooms/RoomCatalog.h"

#include <functional>
#include <initializer_list>
#include <string>

class GameMainItem;
class GameMainItemView;

class GameMainRoomLayer : public GameMainBaseLayer {
public:
    static constexpr const char* tapAreaPicture = "GameMain/whitePoint.png";
    static constexpr const char* yellowAreaPicture = "GameMain/yellowPoint.png";
    static constexpr int lockedOpacity = 38;

    // A yellow area: made at touch time from the yellow point by its
    // lower-left corner at (x, y), scaled w x h, tested and removed again.
    struct YellowArea {
        float w, h, x, y;
    };

    bool init() override;
    // Rooms whose picture follows their record refresh it before entering.
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The arrows' call-back: 1 forward, 2 back, 3 left, 4 right; a locked
    // arrow (11, 12) speaks the room's lock line.
    void menuCallback(engine::Ref* sender);
    // The base moves, then the new area is completed with fresh layers and
    // this room leaves the scene (center rooms; room 012 forward, room 022
    // back). With no room in that direction nothing moves: the room stays
    // and the layer map is left as it is.
    void go();
    void back();

    // A tap found an object of this room during the current touch.
    bool touchHandled = false;

    // Puts the note layer of a "notelist" entry, with the value to record,
    // on the running scene. Installed by the note screens; without it a
    // tapped note is only taken off the photograph.
    static std::function<void(int entry, int recordValue)> noteOpener;
    // Opens the note layer of a "notelist" entry through noteOpener.
    static void openNote(int entry, int recordValue);
    // Reads and writes one entry of "notelist" (close-up views too).
    static int noteEntry(int entry);
    static void setNoteEntry(int entry, int value);

    // The note of the room (note rooms): its picture, its entry of
    // "notelist" and that entry's value when the room was built.
    engine::Sprite* noteSprite = nullptr;
    int noteIndex = 0;
    int noteValue = 0;

protected:
    explicit GameMainRoomLayer(int id) : id_(id) {}

    // ---- Steps of init a room may change ----
    // The picture state to start with: the record's status for the rooms
    // whose picture follows it, else 0.
    virtual int startState();
    // The arrow set-up by the room's side, with its locked arrow.
    virtual void setUpArrows();
    // Looks up the item records and lays the objects on the photograph.
    virtual void createObjects() {}
    // An arrow tap after the click (tag as in menuCallback).
    virtual void onArrow(int tag);

    // ---- Touch handling of rooms with objects ----
    // Tests the room's objects at p (background coordinates) in the room's
    // order and acts on the one hit; true when something was done.
    virtual bool tapObjects(engine::Vec2 p) { return tapNote(p); }
    // A short tap that found nothing and did not pan.
    virtual void tappedNothing();
    // The end of a touch held over 0.25 s (after the base touch-ended).
    virtual void heldTouchEnded() {}
    // Visible, under p, and the touch did not turn into a pan.
    bool hits(const engine::Node* object, engine::Vec2 p) const;
    // The same, for a place whose picture may be hidden.
    bool hitsPlace(const engine::Node* object, engine::Vec2 p) const;

    // ---- Objects on the photograph ----
    // A picture on the background at fractions (x, y) of its size, centred
    // or by its lower-left corner.
    engine::Sprite* addPicture(const std::string& file, float x, float y, int z = 0, bool lowerLeft = false);
    // A tap area: the white point scaled w x h, centred at (x, y).
    engine::Sprite* addTapArea(const std::string& name, float w, float h, float x, float y, int z = 0);

    void addYellowArea(const std::string& name, const YellowArea& area);
    bool hitsYellowArea(const YellowArea& area, engine::Vec2 p);

    // An item lying in the photograph, shown while its record is not taken.
    struct LyingItem {
        int itemId = 0;
        GameMainItem* record = nullptr;
        engine::Sprite* picture = nullptr;
    };
    LyingItem addLyingItem(int itemId, const std::string& file, float x, float y, bool lowerLeft = false);
    // A tap on the shown picture puts the item into the bar.
    bool tapLyingItem(LyingItem& item, engine::Vec2 p);

    // The note of the room: note picture number, entry of "notelist".
    void addNote(int number, int entry, float x, float y, float scale = 1);
    bool tapNote(engine::Vec2 p);
    bool noteRead() const { return noteValue != 4; }

    // The scope window of rooms 223, 243, 263 and 283: with the binoculars
    // in hand (item 1 not used up) it opens this room's view, else it
    // speaks line.
    void addScopeWindow(float w, float h, float x, float y, const char* line);
    bool tapScopeWindow(engine::Vec2 p);

    // ---- Actions ----
    void openView(int viewId, int variant, const char* sound = nullptr);
    // One line of the text table in a dialogue box on this room.
    void say(const char* key, int endCode = 0);
    // Several lines in one dialogue box.
    void say(std::initializer_list<const char*> keys, int endCode = 0);
    // The entry of key with an end-code piece, spoken at once through the
    // hotspot words (cut at "_").
    void sayWords(const char* key, const char* suffix);

    // Whether an item is taken, used or in hand: ItemState.
    static GameMainItemView* bar();
    // Takes the item in hand out of the bar.
    static void useUpItem(int itemId);

private:
    void declareHotspots();
    void lockArrow();
    void completeArea(int step);

    const int id_;
    bool hasObjects_ = false;
    engine::Sprite* scopeArea_ = nullptr;
    const char* scopeLine_ = "";
};
