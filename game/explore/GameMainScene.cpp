#include "game/explore/GameMainScene.h"

#include "game/app/GameApplication.h"
#include "game/app/NativeInterface.h"
#include "game/app/SceneTags.h"
#include "game/data/DataCenter.h"
#include "game/data/GameMainItem.h"
#include "game/data/ProgressFlags.h"
#include "game/data/WordMap.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/dialogue/MemoFile.h"
#include "game/explore/AreaTable.h"
#include "game/explore/GameMainBaseLayer.h"
#include "game/explore/InsulatingLayer.h"
#include "game/explore/RoomFactory.h"
#include "game/explore/rooms/RoomCatalog.h"
#include "game/hud/GameMainHintLayer.h"
#include "game/hud/GameMainUILayer.h"
#include "game/items/ItemState.h"
#include "game/story/StoryChapter.h"

using namespace engine;

// Set at the start of init and cleared by the destructor of the scene it points to, so it is null
// when no play scene is alive.
GameMainScene* GameMainScene::current_ = nullptr;
LayerMap* GameMainScene::layerMap_ = nullptr;

namespace {

constexpr int shieldZOrder = 8;
const char* const replayChapterKey = "replayChapter";
constexpr int groundFloorShieldKind = 6;
constexpr int ticketItem = 41;
// Continuing during the tutorial: the step to write back so that entering the
// shown room replays the step the player was at. The first row that matches
// the room, the step and the ticket wins: at step 10 the hall is the way on
// only once the ticket is taken; before that room 011 replays the steps that
// open its desk view, where the ticket lies.
enum class Ticket { any, taken };
struct TutorialRewind {
    int roomId;
    int steps[5]; // steps read (unused entries 0)
    Ticket ticket;
    int written; // step written; 0: the step read minus one
    int area;    // 1: area 01, 2: area 02
    const char* shown;
};

constexpr TutorialRewind rewinds[] = {
    {11, {10}, Ticket::taken, 11, 2, "center"},   {11, {6, 7, 8, 9, 10}, Ticket::any, 6, 1, "left"},
    {12, {2, 4, 6}, Ticket::any, 0, 1, "center"}, {13, {5}, Ticket::any, 4, 1, "right"},
    {22, {3, 12}, Ticket::any, 0, 2, "center"},
};

const TutorialRewind* rewindFor(int roomId, int step) {
    bool ticketTaken = ItemState::isTaken(ticketItem);
    for (const TutorialRewind& row : rewinds) {
        if (row.roomId != roomId || (row.ticket == Ticket::taken && !ticketTaken)) continue;
        for (int s : row.steps)
            if (s != 0 && s == step) return &row;
    }
    return nullptr;
}

// A missing layer erases its key, so the previous area's layer cannot stay behind under it.
void insertOrDrop(LayerMap& map, const char* key, GameMainBaseLayer* layer) {
    if (layer)
        map.insert(key, layer);
    else
        map.erase(key);
}

// The flag works once: it is cleared before the event is sent, so further calls report nothing
// until it is set again.
void reportTwitterTrick(const char* action) {
    if (!ProgressFlags::getBool(Flag::hideToTwitter)) return;
    ProgressFlags::setBool(Flag::hideToTwitter, false);
    NativeInterface::startGAEvent("裏技表示", action, "裏技1");
}

} // namespace

GameMainScene* GameMainScene::createGameMainScene(bool newGame) {
    auto* scene = new GameMainScene();
    if (!scene->init(newGame)) {
        delete scene;
        return nullptr;
    }
    scene->releaseLater();
    auto* hud = new GameMainUILayer();
    if (hud->init()) {
        hud->releaseLater();
        scene->addChild(hud, 1, SceneTags::hud);
    } else {
        delete hud;
    }
    return scene;
}

GameMainScene::~GameMainScene() {
    // A newer scene may already have taken the pointer before this one is destroyed; the test
    // keeps that scene registered.
    if (current_ == this) current_ = nullptr;
}

bool GameMainScene::init(bool newGame) {
    current_ = this;
    Scene::init();

    bool anyUsed = false;
    for (const auto& [key, item] : *GameApplication::getItemMapInstance()) {
        if (item->getIsUsed()) {
            anyUsed = true;
            break;
        }
    }
    if (!anyUsed) ProgressFlags::setInt(Flag::keyHintStatus, 1);

    delete layerMap_;
    layerMap_ = new LayerMap();

    // Stored flags of screens that a killed game may have left open: the
    // hint panel (the bar would ignore every touch) and the special view's
    // map marker.
    ProgressFlags::setBool(Flag::keyHintDialogIsDisplay, false);
    ProgressFlags::setInt(Flag::specialFocusViewId, 0);
    if (newGame) {
        startNewGame();
    } else {
        ProgressFlags::setBool(Flag::pencilCanUsed, false);
        resumeGameLayer(ProgressFlags::getInt(Flag::saveRoomKeyGameEnd));
        unfinishedChapter_ = StoryChapter::unfinished();
    }
    return true;
}

void GameMainScene::onEnter() {
    Scene::onEnter();
    if (!unfinishedChapter_) return;
    // A chapter a kill cut short plays again from its first step, once the
    // continued game stands in its room.
    int chapter = unfinishedChapter_;
    unfinishedChapter_ = 0;
    scheduleOnce([chapter](float) { StoryChapter::push(chapter); }, 0, replayChapterKey);
}

void GameMainScene::startNewGame() {
    if (ProgressFlags::getBool(Flag::isFirstGame)) {
        ProgressFlags::setBool(Flag::isOnHelpStory, false);
        if (GameDialogueLayer* box = GameDialogueLayer::create()) {
            addChild(box, GameDialogueLayer::boxZOrder);
            DialogueRecord* line = DialogueRecord::create();
            line->setDialogueTitle("");
            line->setDialogueStr("\b" + wordText("lineSecondGame"));
            box->makeDialogue(line, false, 0);
        }
    } else {
        NativeInterface::reportProgress("チュートリアルクリア表示");
        ProgressFlags::setBool(Flag::isFirstGame, true);
        ProgressFlags::setBool(Flag::isOnHelpStory, true);
        ProgressFlags::setInt(Flag::isHelpStepNum, 1);
    }
    GameMainBaseLayer* r12 = createRoomLayer(12);
    GameMainBaseLayer* r11 = createRoomLayer(11);
    GameMainBaseLayer* r13 = createRoomLayer(13);
    GameMainBaseLayer* r22 = createRoomLayer(22);
    insertGroundArea(1, r11, r12, r13, r22);
    putGroundFloorShield();
    if (GameMainBaseLayer* center = layerMap_->at("center"))
        addChild(center, 0, GameMainBaseLayer::roomChildName);
    ProgressFlags::setInt(Flag::lockStatus1, 1);
    ProgressFlags::setInt(Flag::lockStatus2, 1);
    writeNewNoteList();
    // The opening is over: its state is written in this same frame.
    ProgressFlags::setInt(Flag::pendingStoryStep, 0);
}

void GameMainScene::writeNewNoteList() {
    List states(MemoFile::texts().size(), Value(MemoFile::notFound));
    DataCenter::getInstance()->setValueVectorForKey(states, ProgressFlags::key(Flag::notelist));
}

GameMainScene* GameMainScene::getGameMainScene() {
    return current_;
}

LayerMap* GameMainScene::getLayerMapInstance() {
    if (!layerMap_) layerMap_ = new LayerMap();
    return layerMap_;
}

void GameMainScene::putGroundFloorShield() {
    // The dialogue box's shield uses the same tag, so whichever shield is up gives way and a
    // second one is not stacked on it.
    removeChildByTag(SceneTags::dialogueShield);
    if (InsulatingLayer* shield = InsulatingLayer::createInsulatingLayer(groundFloorShieldKind))
        addChild(shield, shieldZOrder, SceneTags::dialogueShield);
}

// Keys not named for the area keep what they held: area 1 leaves "back" alone, and area 2 leaves
// "go", "left" and "right".
void GameMainScene::insertGroundArea(int area, GameMainBaseLayer* r11, GameMainBaseLayer* r12,
                                     GameMainBaseLayer* r13, GameMainBaseLayer* r22) {
    LayerMap& map = *getLayerMapInstance();
    if (area == 1) {
        insertOrDrop(map, "center", r12);
        insertOrDrop(map, "go", r22);
        insertOrDrop(map, "left", r11);
        insertOrDrop(map, "right", r13);
    } else {
        insertOrDrop(map, "center", r22);
        insertOrDrop(map, "back", r12);
    }
}

void GameMainScene::createLayer01(int roomId) {
    putGroundFloorShield();
    // All four rooms are created for either area. Area 2 does not insert rooms 11 and 13, and
    // these auto-released layers then go with the frame's pool.
    GameMainBaseLayer* r11 = createRoomLayer(11);
    GameMainBaseLayer* r12 = createRoomLayer(12);
    GameMainBaseLayer* r13 = createRoomLayer(13);
    GameMainBaseLayer* r22 = createRoomLayer(22);

    int area = 0;
    const char* shown = nullptr;
    if (ProgressFlags::getBool(Flag::isOnHelpStory)) {
        int step = ProgressFlags::getInt(Flag::isHelpStepNum);
        if (const TutorialRewind* row = rewindFor(roomId, step)) {
            // A written step of 0 means one back: room 12 at step 6 resumes at 5. The value is
            // stored before the room is added to the scene, so the room enters with the rewound
            // step.
            ProgressFlags::setInt(Flag::isHelpStepNum, row->written ? row->written : step - 1);
            area = row->area;
            shown = row->shown;
        }
    }
    // Without the tutorial, or at a step the rewind table does not know, the
    // saved room is shown with its own area.
    if (!shown) {
        switch (roomId) {
        case 11:
            area = 1, shown = "left";
            break;
        case 12:
            area = 1, shown = "center";
            break;
        case 13:
            area = 1, shown = "right";
            break;
        default:
            area = 2, shown = "center";
            break;
        }
    }
    insertGroundArea(area, r11, r12, r13, r22);
    if (GameMainBaseLayer* layer = layerMap_->at(shown)) addChild(layer, 0);
}

// The map stays untouched until all five layers exist, and an unknown code changes nothing. A room
// that cannot be created loses its key.
bool GameMainScene::createArea(int area) {
    const AreaRooms* row = areaRooms(area);
    if (!row) return false;
    GameMainBaseLayer* center = createRoomLayer(row->center);
    GameMainBaseLayer* left = createRoomLayer(row->left);
    GameMainBaseLayer* right = createRoomLayer(row->right);
    GameMainBaseLayer* go = createRoomLayer(row->go);
    GameMainBaseLayer* back = createRoomLayer(row->back);
    LayerMap& map = *getLayerMapInstance();
    insertOrDrop(map, "center", center);
    insertOrDrop(map, "go", go);
    insertOrDrop(map, "back", back);
    insertOrDrop(map, "left", left);
    insertOrDrop(map, "right", right);
    return true;
}

void GameMainScene::replaceArea(int area, Scene* scene) {
    LayerMap& map = *getLayerMapInstance();
    for (const char* key : {"left", "right", "center", "go", "back"})
        if (GameMainBaseLayer* layer = map.at(key)) layer->removeFromParent(false);
    // The old layers go to the frame's pool when their keys are overwritten,
    // so a call-back of one of them finishes on a live object.
    createArea(area);
    if (GameMainBaseLayer* center = map.at("center"); center && scene) scene->addChild(center, 0);
}

// This and the wrappers below drop createArea's result and leave the scene alone: the caller takes
// the old room off and adds the new one.
void GameMainScene::createLayer11() {
    createArea(11);
}
void GameMainScene::createLayer12() {
    createArea(12);
}
void GameMainScene::createLayer13() {
    createArea(13);
}
void GameMainScene::createLayer14() {
    createArea(14);
}
void GameMainScene::createLayer15() {
    createArea(15);
}
void GameMainScene::createLayer16() {
    createArea(16);
}
void GameMainScene::createLayer17() {
    createArea(17);
}
void GameMainScene::createLayer18() {
    createArea(18);
}
void GameMainScene::createLayer21() {
    createArea(21);
}
void GameMainScene::createLayer22() {
    createArea(22);
}
void GameMainScene::createLayer23() {
    createArea(23);
}
void GameMainScene::createLayer24() {
    createArea(24);
}
void GameMainScene::createLayer25() {
    createArea(25);
}
void GameMainScene::createLayer26() {
    createArea(26);
}
void GameMainScene::createLayer27() {
    createArea(27);
}
void GameMainScene::createLayer28() {
    createArea(28);
}

void GameMainScene::resumeGameLayer(int roomId) {
    static constexpr const char* keyOfPosition[] = {nullptr, "left", "center", "right"};
    int area = roomId / 10;
    int position = roomId % 10;
    if (RoomCatalog::isGroundFloor(roomId)) {
        createLayer01(roomId);
        return;
    }
    if (position < 1 || position > 3 || !createArea(area)) {
        // A saved room that is no room: start again at the ground floor's
        // center room, and say so.
        engine::logWarning("play",
                           "saved room " + std::to_string(roomId) + " is no room; continuing in room 012");
        createLayer01(12);
        return;
    }
    if (GameMainBaseLayer* layer = layerMap_->at(keyOfPosition[position]))
        addChild(layer, 0, GameMainBaseLayer::roomChildName);
}

void GameMainScene::snsSuccess() {
    GameMainHintLayer* hints = GameMainHintLayer::shareHintLayer();
    if (!hints) {
        // The panel is gone (the title, or a continued game built a new one):
        // the topic chosen before still unlocks.
        GameMainHintLayer::unlockChosenTopic();
        return;
    }
    // The badge leaves the panel before the pending pointer is cleared, so the panel does not go
    // on pointing at a detached node.
    if (Node* badge = hints->chosenBadge()) badge->removeFromParent();
    hints->setPendingBadge(nullptr);
    hints->hintMenuUnlock();
    if (Node* child = hints->getChildByTag(SceneTags::shareLayer)) child->removeFromParent();
}

// Sending and cancelling share one flag, so whichever comes first reports and the other stays
// silent.
void GameMainScene::hideTwitterSend() {
    reportTwitterTrick("twitter投稿ボタンタップ表示");
}

void GameMainScene::hideTwitterCancel() {
    reportTwitterTrick("twitter投稿キャンセルボタンタップ表示");
}
