#include "game/explore/InsulatingLayer.h"

#include "game/app/SceneTags.h"

#include <vector>

using namespace engine;

namespace {

// One side of a rectangle test: lo .. hi, each edge open or closed. With
// fromTop the bounds count down from the window's top edge.
struct Span {
    float lo, hi;
    bool loOpen = false, hiOpen = false;
    bool fromTop = false;

    bool contains(float v, float top) const {
        float a = fromTop ? top - lo : lo, b = fromTop ? top - hi : hi;
        return (loOpen ? v > a : v >= a) && (hiOpen ? v < b : v <= b);
    }
};

struct Box {
    Span x, y;
};

// blockInside: the boxes are what is blocked; otherwise they are the only
// places a touch passes (no boxes: everything is blocked).
struct Rule {
    bool blockInside;
    std::vector<Box> boxes;
};

struct Backdrop {
    const char* file;
    Vec2 position;       // lower-left corner
    bool fromVisibleTop; // position.y counts down from the visible height
};

struct Kind {
    int kind;
    Rule rule;
    std::vector<Backdrop> backdrop;
};

const char* const itemBg = "GameMain/GameMainItem/main_Item_BlackBg.png";
const char* const bandBg = "GameHome/adv_bg.png";

// The bottom strip behind the dialogue box (kinds 2 and 7).
const Box dialogueStrip{{0, 640, true, true}, {0, 220}};
// The place of the HUD's web button (tag 42) at the right of the inventory bar.
const Box webButton{{452, 542}, {2, 113}};
// The HUD's map button (tag 43): 90 x 90, top centre at (0.92 W, 0.085 H).
const Box mapButton{{543.8f, 633.8f}, {6.56f, 96.56f}};
// Over a mini-game (kind 8): the bottom strip (the bar, the map and web
// buttons, a view's back arrow) and the HUD's top row; the puzzle in between
// takes its own taps.
const Box bottomStrip{{0, 640}, {0, 220}};
const Box hudTopRow{{0, 640}, {94, 0, false, false, true}};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> table = {
        {1, {false, {}}, {}},
        {2, {true, {dialogueStrip}}, {{itemBg, {0, 0}, false}, {bandBg, {0, 120}, false}}},
        {3, {false, {}}, {}},
        {4,
         {false, {{{38, 610}, {348, 1030}}, webButton, mapButton}},
         {{itemBg, {0, 0}, false}, {bandBg, {0, 120}, false}, {bandBg, {0, 100}, true}}},
        {5, {true, {{{452, 640, true, true}, {2, 113}}}}, {{itemBg, {452, 0}, false}}},
        {6, {true, {webButton, {{290, 400}, {94, 0, false, false, true}}}}, {}},
        {7, {true, {dialogueStrip}}, {}},
        {8, {true, {bottomStrip, hudTopRow}}, {}},
    };
    return table;
}

const Kind* findKind(int kind) {
    for (const Kind& k : kinds())
        if (k.kind == kind) return &k;
    return nullptr;
}

// The note layer (on the running scene) is up and visible.
bool noteLayerShown() {
    Scene* scene = Stage::getInstance()->getRunningScene();
    Node* note = scene ? scene->getChildByTag(SceneTags::noteLayer) : nullptr;
    return note && note->isVisible();
}

} // namespace

InsulatingLayer* InsulatingLayer::createInsulatingLayer(int kind) {
    auto* layer = new InsulatingLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->noTouchLayerInit(kind);
    layer->releaseLater();
    return layer;
}

void InsulatingLayer::noTouchLayerInit(int kind) {
    kind_ = kind;
    // Under the note layer the dialogue shield stays clear so the note shows.
    if (kind == 2 && noteLayerShown()) return;
    addBackdrop();
}

void InsulatingLayer::addBackdrop() {
    const Kind* k = findKind(kind_);
    if (!k) return;
    float visibleHeight = Stage::getInstance()->getDesignSize().height;
    for (const Backdrop& b : k->backdrop) {
        Sprite* picture = Sprite::create(b.file);
        picture->setAnchorPoint({0, 0});
        float y = b.fromVisibleTop ? visibleHeight - b.position.y : b.position.y;
        picture->setPosition(b.position.x, y);
        picture->setOpacity(200);
        addChild(picture, 0, backdropTag);
    }
}

bool InsulatingLayer::blocks(const Vec2& p) const {
    const Kind* k = findKind(kind_);
    if (!k) return true;
    float top = Stage::getInstance()->getDesignSize().height;
    bool inside = false;
    for (const Box& box : k->rule.boxes)
        if (box.x.contains(p.x, top) && box.y.contains(p.y, top)) inside = true;
    return k->rule.blockInside ? inside : !inside;
}

void InsulatingLayer::onEnter() {
    touchListener_.add(this, {.began = std::bind_front(&InsulatingLayer::onTouchBegan, this),
                              .moved = std::bind_front(&InsulatingLayer::onTouchMoved, this),
                              .ended = std::bind_front(&InsulatingLayer::onTouchEnded, this),
                              .swallow = true,
                              .fixedPriority = touchPriority});
    Layer::onEnter();
}

bool InsulatingLayer::onTouchBegan(Touch* touch, Event*) {
    touchListener_.get()->setSwallowing(blocks(touch->getLocation()));
    return true;
}

void InsulatingLayer::onTouchMoved(Touch*, Event*) {}

void InsulatingLayer::onTouchEnded(Touch*, Event*) {}

void InsulatingLayer::onExit() {
    touchListener_.remove();
    // Every picture of the backdrop carries the backdrop tag.
    while (getChildByTag(backdropTag)) removeChildByTag(backdropTag);
    Layer::onExit();
}
