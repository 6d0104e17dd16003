#include "game/hud/GameMainHintLayer.h"
#include "game/app/BackKey.h"

#include "game/app/NativeInterface.h"
#include "game/app/SceneTags.h"
#include "game/data/ProgressFlags.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/hud/GameMainUILayer.h"
#include "game/hud/PanelBackdrop.h"
#include "game/items/MyMenu.h"
#include "game/panels/SiteAddress.h"
#include "game/panels/SnsLayer.h"
#include "game/panels/WebViewLayer.h"

using namespace engine;

namespace {

// One hint topic: its tag (the item's), the chapter that reveals it (0: shown
// locked from the start), its picture (the selected one adds "_o"), its
// height in the list and the text key of its hint.
struct HintTopic {
    int tag;
    int chapter;
    const char* picture;
    float y;
    const char* text;
};

// The height, not the row order, decides the place in the list. Rows lie 140 apart from 2255 down
// to 295, so topics 6 and 7 at 715 and 575 appear below topic 13 at 855. Tags must be unique,
// since topicOf returns the first match.
constexpr HintTopic topics[] = {
    {1, 0, "GameMain/GameMainHint/main_hint_medal.png", 2255, "hint01"},
    {2, 0, "GameMain/GameMainHint/main_hint_tawabo.png", 2115, "hint02"},
    {3, 2, "GameMain/GameMainHint/main_hint_aikotoba.png", 1975, "hint03"},
    {4, 2, "GameMain/GameMainHint/main_hint_nazo_box.png", 1835, "hint04"},
    {5, 3, "GameMain/GameMainHint/main_hint_tambourine.png", 1695, "hint05"},
    {6, 4, "GameMain/GameMainHint/main_hint_coffee.png", 715, "hint06"},
    {7, 4, "GameMain/GameMainHint/main_hint_clip.png", 575, "hint07"},
    {8, 5, "GameMain/GameMainHint/main_hint_tsumari.png", 1555, "hint08"},
    {9, 5, "GameMain/GameMainHint/main_hint_osaisen.png", 1415, "hint09"},
    {10, 5, "GameMain/GameMainHint/main_hint_tv_suji.png", 1275, "hint10"},
    {11, 6, "GameMain/GameMainHint/main_hint_ema_sukima.png", 1135, "hint11"},
    {12, 6, "GameMain/GameMainHint/main_hint_mika_shirei.png", 995, "hint12"},
    {13, 6, "GameMain/GameMainHint/main_hint_okimono.png", 855, "hint13"},
    {14, 7, "GameMain/GameMainHint/main_hint_clear_board.png", 435, "hint14"},
    {15, 7, "GameMain/GameMainHint/main_hint_request.png", 295, "hint15"},
};

constexpr const char* hiddenPicture = "GameMain/GameMainHint/main_hint_hide.png";
constexpr const char* lockPicture = "GameMain/GameMainHint/main_hint_lock.png";
// Height of the scrolled content. It has to reach above the top row at 2255, and needs to grow if
// rows are added above it.
constexpr float innerHeight = 2380;
constexpr int hintEndCode = 999;

const HintTopic* topicOf(int tag) {
    for (const HintTopic& t : topics)
        if (t.tag == tag) return &t;
    return nullptr;
}

std::string selectedPicture(const char* picture) {
    std::string file = picture;
    // Inserts before the last four characters, so main_hint_medal.png becomes
    // main_hint_medal_o.png. The name must therefore end in a three-letter extension with its dot.
    return file.insert(file.size() - 4, "_o");
}

void addLockBadge(PictureItem* item, float x) {
    Sprite* badge = Sprite::create(lockPicture);
    const Size& s = item->getContentSize();
    badge->setPosition(x * s.width, 0.5f * s.height);
    item->addChild(badge, 1, SceneTags::hintLockBadge);
}

} // namespace

GameMainHintLayer* GameMainHintLayer::current_ = nullptr;

GameMainHintLayer* GameMainHintLayer::create() {
    return engine::createPooled<GameMainHintLayer>();
}

bool GameMainHintLayer::init() {
    if (!Layer::init()) return false;
    const Size win = Stage::getInstance()->getDesignSize();
    addPanelBackdrop(this);
    current_ = this;

    Sprite* panel = Sprite::create("GameMain/GameMainHint/main_hint_bg.png");
    panel->setScale(0.99f, 1.1f);
    panel->setPosition(0.5f * win.width, 0.55f * win.height);
    addChild(panel);

    std::vector<MenuItem*> items;
    for (const HintTopic& t : topics) {
        int status = ProgressFlags::getInt(ProgressFlags::hintTopic(t.tag));
        PictureItem* item = initMenuItem(t.picture, selectedPicture(t.picture), status, t.tag);
        item->setAnchorPoint(Vec2(0.5f, 0));
        item->setScale(0.85f);
        item->setPosition(0.5f * win.width, t.y);
        items.push_back(item);
    }
    topicMenu_ = MyMenu::createWithArray(items);
    topicMenu_->setPosition(0, 0);
    scrollView_ = ui::ScrollView::create();
    scrollView_->setDirection(ui::ScrollView::Direction::VERTICAL);
    scrollView_->setContentSize(Size(win.width, win.height - listMargin));
    scrollView_->setScrollAreaSize(Size(win.width, innerHeight));
    scrollView_->setAnchorPoint(Vec2(0, 0.5f));
    scrollView_->setPosition(Vec2(0, 0.5f * win.height));
    scrollView_->addChild(topicMenu_);
    addChild(scrollView_);

    auto* close = PictureItem::create("GameMain/GameMainMap/hart.png", "GameMain/GameMainMap/hart.png",
                                      [this](Ref* sender) { menuCloseItemCallback(sender); });
    close->setPosition(0.86f * win.width, 0.95f * win.height);
    BackKey::closesWith(close);
    closeMenu_ = Menu::create({close});
    closeMenu_->setPosition(0, 0);
    addChild(closeMenu_, 10);

    Sprite* title = Sprite::create("GameMain/GameMainHint/hint_text.png");
    title->setScale(0.75f);
    title->setPosition(0.5f * win.width, 0.89f * win.height);
    addChild(title);

    auto* web = PictureItem::create("GameMain/GameMainHint/main_hint_web.png",
                                    "GameMain/GameMainHint/main_hint_web_o.png",
                                    [this](Ref* sender) { menuWebItemCallback(sender); });
    web->setScale(0.8f);
    web->setPosition(0.43f * win.width, 0.21f * win.height);
    auto* webMenu = Menu::create({web});
    webMenu->setPosition(0, 0);
    addChild(webMenu, 10);

    Sprite* marker = Sprite::create("GameHelp/AD.png");
    marker->setVisible(false);
    const Size& p = panel->getContentSize();
    marker->setPosition(0.25f * p.width, p.height - 2.8f * marker->getContentSize().height);
    panel->addChild(marker);
    IconFrame f = iconFrame();
    Vec2 m = marker->getPosition();
    NativeInterface::showIcon(8, f.s * m.x, f.letterbox + f.s * (m.y + 144.5f), 85 * f.s, 85 * f.s);
    NativeInterface::hideIcon(8);
    return true;
}

GameMainHintLayer::~GameMainHintLayer() {
    // An older layer may be destroyed after a newer one has taken over current_, and must not
    // clear the newer one's entry.
    if (current_ == this) current_ = nullptr;
}

GameMainHintLayer* GameMainHintLayer::shareHintLayer() {
    return current_;
}

PictureItem* GameMainHintLayer::initMenuItem(const std::string& normal, const std::string& selected,
                                             int status, int tag) {
    bool shown = status == 2 || status == 3;
    auto* item = PictureItem::create(shown ? normal : hiddenPicture, shown ? selected : hiddenPicture,
                                     [this](Ref* sender) { menuItemCallback(sender); });
    item->setTag(tag);
    if (status == 2) addLockBadge(item, 0.87f);
    if (!shown) item->setEnabled(false);
    return item;
}

PictureItem* GameMainHintLayer::topicItem(int tag) const {
    return topicMenu_ ? dynamic_cast<PictureItem*>(topicMenu_->getChildByTag(tag)) : nullptr;
}

Node* GameMainHintLayer::chosenBadge() const {
    if (pendingBadge_) return pendingBadge_;
    PictureItem* item = topicItem(ProgressFlags::chosenHintTopic());
    return item ? item->getChildByTag(SceneTags::hintLockBadge) : nullptr;
}

void GameMainHintLayer::showTopicPictures(PictureItem* item, int tag) {
    const HintTopic* t = topicOf(tag);
    item->setNormalImage(Sprite::create(t->picture));
    item->setSelectedImage(Sprite::create(selectedPicture(t->picture)));
}

void GameMainHintLayer::revealChapter(int chapter) {
    for (const HintTopic& t : topics) {
        if (t.chapter != chapter || ProgressFlags::getInt(ProgressFlags::hintTopic(t.tag)) != 1) continue;
        PictureItem* item = topicItem(t.tag);
        if (!item) continue;
        showTopicPictures(item, t.tag);
        if (!item->getChildByTag(SceneTags::hintLockBadge)) addLockBadge(item, 0.9f);
        item->setEnabled(true);
    }
}

void GameMainHintLayer::menuItemCallback(Ref* sender) {
    auto* item = static_cast<PictureItem*>(sender);
    if (Node* badge = item->getChildByTag(SceneTags::hintLockBadge)) {
        pendingBadge_ = badge;
        ProgressFlags::setInt(Flag::keyUnlockMenuTag, item->getTag());
        std::string invitation =
            wordText("hintInvitation") + " " + SiteAddresses::get(SiteAddress::hintShareLink);
        if (SnsLayer* share = SnsLayer::createSNSLayer(invitation))
            addChild(share, 20, SceneTags::shareLayer);
        return;
    }
    const HintTopic* topic = topicOf(item->getTag());
    auto* hud = dynamic_cast<GameMainUILayer*>(getParent());
    if (!topic || !hud) return;
    closeHintLayer();
    GameDialogueLayer* box = GameDialogueLayer::create();
    hud->addChild(box, 4);
    box->makeDialogue(dialogueLinesFromKeys({"hintMailOpen", topic->text, "hintMailClose"}), true,
                      hintEndCode);
    if (hud->hintVeil) hud->hintVeil->setVisible(true);
}

void GameMainHintLayer::menuCloseItemCallback(Ref*) {
    // The event is sent only when a topic is chosen; 0 means none.
    if (int topic = ProgressFlags::chosenHintTopic())
        NativeInterface::startGAEvent("ヒント表示", "キャンセルボタンタップ表示", SnsLayer::hintLabel(topic));
    closeHintLayer();
}

void GameMainHintLayer::closeHintLayer() {
    playGameEffectMusic("GameMusic/music_btn_tap.mp3");
    if (auto* hud = dynamic_cast<GameMainUILayer*>(getParent())) hud->setSwallowing(false);
    setVisible(false);
    ProgressFlags::setBool(Flag::keyHintDialogIsDisplay, false);
    showHudIcons();
    NativeInterface::hideIcon(8);
}

void GameMainHintLayer::menuWebItemCallback(Ref*) {
    playGameEffectMusic("GameMusic/music_btn_tap.mp3");
    runWebViewLayer();
}

void GameMainHintLayer::menuOsusumeCallback(Ref*) {}

void GameMainHintLayer::hintMenuUnlock() {
    unlockChosenTopic();
}

// Opens the chosen topic by storing status 3, then clears the choice so that a second call changes
// no topic. Only the stored flags change here, not the badge on the item.
void GameMainHintLayer::unlockChosenTopic() {
    if (int topic = ProgressFlags::chosenHintTopic())
        ProgressFlags::setInt(ProgressFlags::hintTopic(topic), 3);
    ProgressFlags::setInt(Flag::keyUnlockMenuTag, 0);
}
