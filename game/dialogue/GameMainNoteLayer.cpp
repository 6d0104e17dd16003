#include "game/dialogue/GameMainNoteLayer.h"

#include "game/app/NativeInterface.h"
#include "game/app/SceneTags.h"
#include "game/data/Sound.h"
#include "game/data/WordMap.h"
#include "game/dialogue/GameDialogueLayer.h"
#include "game/dialogue/MemoFile.h"
#include "game/dialogue/MemoStamp.h"
#include "game/explore/GameMainBaseLayer.h"
#include "game/explore/InsulatingLayer.h"
#include "game/hud/PanelBackdrop.h"

#include <cstdarg>

using namespace engine;

namespace {

constexpr int shieldKind = 7;
constexpr int noteZOrder = 2;

// The memos with a text of their own, all by text key: the title, the text,
// the words spoken on the first opening and the comment on tapping the memo.
struct NoteText {
    int index;
    const char* title;
    const char* text;
    const char* words;
    const char* comment;
};

constexpr NoteText notes[] = {
    {3, "noteTitle03", "noteText03", "23C0A", "noteComment03"},
    {16, "noteTitle16", "noteText16", "22L2A", "noteComment16"},
    {17, "noteTitle17", "noteText17", "26C0A", "noteComment17"},
    {24, "noteTitle24", "noteText24", "13R3A", "noteComment24"},
    {29, "noteTitle29", "noteText29", "18R0A", "noteComment29"},
    {37, "noteTitle37", "noteText37", "13L4A", "noteComment37"},
    {43, "noteTitle43", "noteText43", "15R0A", "noteComment43"},
};

// Returns null for a memo without an entry; callers then leave the labels empty and start no
// dialogue.
const NoteText* noteOf(int index) {
    for (const NoteText& n : notes)
        if (n.index == index) return &n;
    return nullptr;
}

} // namespace

GameMainNoteLayer* GameMainNoteLayer::createNoteLayer(int index, int value) {
    auto* layer = new GameMainNoteLayer();
    layer->noteIndex = index;
    layer->noteRecordValue = value;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->releaseLater();
    return layer;
}

void GameMainNoteLayer::openNote(int index, int value) {
    Scene* scene = Stage::getInstance()->getRunningScene();
    if (!scene) return;
    if (GameMainNoteLayer* note = createNoteLayer(index, value))
        scene->addChild(note, noteZOrder, SceneTags::noteLayer);
}

bool GameMainNoteLayer::init() {
    return Layer::init();
}

void GameMainNoteLayer::onEnter() {
    Layer::onEnter();
    touchListener_.add(this,
                       {.began = std::bind_front(&GameMainNoteLayer::onTouchBegan, this), .swallow = true});
    if (!built_) build();
    built_ = true;
    // Every time it is shown (again after a scene pushed over play).
    if (InsulatingLayer* shield = InsulatingLayer::createInsulatingLayer(shieldKind)) {
        addChild(shield, 3);
        shield_ = shield;
    }
    NativeInterface::hideIcon(3);
}

void GameMainNoteLayer::build() {
    addPanelBackdrop(this);

    const Size size = getContentSize();
    Sprite* pad = Sprite::create("GameMain/GameMemo/noteBg.png");
    pad->setPosition(0.5f * size.width, 0.55f * size.height);
    addChild(pad);
    const Size p = pad->getContentSize();
    auto callback = [this](Ref* s, ui::Widget::TouchEventType t) { touchEvent(s, t); };

    recordButton_ = ui::Button::create("GameMain/GameMemo/regNote.png", "GameMain/GameMemo/regNote.png");
    recordButton_->setZoomOnPress(true);
    recordButton_->setPosition(Vec2(0.5f * p.width, recordButton_->getContentSize().height));
    recordButton_->setTag(tagRecord);
    recordButton_->addTouchEventListener(callback);
    pad->addChild(recordButton_, 1);

    memoButton_ =
        ui::Button::create("GameMain/GameMemo/notes/big_note1.png", "GameMain/GameMemo/notes/big_note1.png");
    memoButton_->addTouchEventListener(callback);
    const Size m = memoButton_->getContentSize();
    memoButton_->setPosition(Vec2(0.5f * p.width, p.height - 0.5f * m.height));

    memoStates_ = MemoFile::states();
    if (MemoFile::stateOf(memoStates_, size_t(noteIndex)) == MemoFile::notFound) {
        memoButton_->setTag(noteIndex);
        Label* title = Label::create("", "Arial", 42, Size(0.8f * m.width, 0.85f * m.height),
                                     TextHAlignment::CENTER, TextVAlignment::CENTER);
        title->setTextColor(Rgba(0, 0, 0, 255));
        title->setPosition(0.5f * m.width, 0.7f * m.height);
        Label* text = Label::create("", "Consolas", 34, Size(0.65f * m.width, 0.85f * m.height),
                                    TextHAlignment::CENTER, TextVAlignment::CENTER);
        text->setTextColor(Rgba(0, 0, 0, 255));
        text->setPosition(0.5f * m.width, 0.45f * m.height);
        if (const NoteText* note = noteOf(noteIndex)) {
            title->setString(wordText(note->title) + "\n");
            text->setString(wordText(note->text));
            mySetWordEnvent("%s", wordText(note->words).c_str());
        }
        memoButton_->addChild(title);
        memoButton_->addChild(text);
    }
    pad->addChild(memoButton_, 0);
}

void GameMainNoteLayer::onExit() {
    touchListener_.remove();
    // Taken off before the base class handles the exit; the reference held in shield_ keeps it
    // alive until the reset.
    if (shield_) shield_->removeFromParent();
    shield_.reset();
    Layer::onExit();
}

bool GameMainNoteLayer::onTouchBegan(Touch*, Event*) {
    return true;
}

void GameMainNoteLayer::touchEvent(Ref* sender, ui::Widget::TouchEventType type) {
    if (type != ui::Widget::TouchEventType::ENDED) return;
    int tag = static_cast<Node*>(sender)->getTag();
    if (tag == tagRecord) {
        playGameEffectMusic("GameMusic/music_btn_tap.mp3");
        MemoFile::setState(size_t(noteIndex), noteRecordValue);
        const Size size = getContentSize();
        runMemoStamp(noteRecordValue, memoStampPlace(size));
        removeFromParent();
        NativeInterface::showIcon(3, 0, 0, 0, 0);
    } else if (tag == noteIndex) {
        if (const NoteText* note = noteOf(noteIndex)) mySetWordEnvent("%s", wordText(note->comment).c_str());
    }
}

void GameMainNoteLayer::mySetWordEnvent(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = GameMainBaseLayer::formatWords(format, args);
    va_end(args);
    GameDialogueLayer* box = GameDialogueLayer::create();
    DialogueLines lines = dialogueLinesFromTexts(GameMainBaseLayer::splitWords(text));
    // The 0 holds unless the last piece is itself an end code: "Hi_12" shows "Hi" and ends with
    // code 12. Starting the box before adding it means it enters the layer with its first line
    // already set.
    box->makeDialogue(lines, true, 0);
    addChild(box, GameDialogueLayer::boxZOrder);
}
