#include "game/dialogue/GameDialogueLayer.h"
#include "game/app/SceneTags.h"

#include "game/data/Sound.h"
#include "game/data/StoredValues.h"
#include "game/dialogue/DialogueCollaborators.h"
#include "game/dialogue/DialogueEndCodes.h"
#include "game/dialogue/MemoStamp.h"
#include "game/explore/InsulatingLayer.h"
#include "game/story/StoryChapter.h"

using namespace engine;

namespace {

// A last record made only of these characters is an end code, not a line.
bool isEndCodeText(const std::string& text) {
    // "12" and "-3" pass, "12a" does not. An empty text or "..." passes too, and atoi then reads
    // it as 0.
    return text.find_first_not_of("-.0123456789") == std::string::npos;
}

// The code is the record's leading integer ("12.5" is 12); one past int is
// no code, and the box just closes.
int leadingCode(const std::string& text) {
    size_t n = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    int code = 0;
    if (StoredValues::parse(text.substr(0, n).c_str(), code)) return code;
    if (n > 1) logWarning("dialogue", "end code " + text + " is past the numbers a code may be; closing");
    return 0;
}

bool noteLayerShown() {
    Scene* scene = Stage::getInstance()->getRunningScene();
    Node* note = scene ? scene->getChildByTag(SceneTags::noteLayer) : nullptr;
    return note && note->isVisible();
}

} // namespace

GameDialogueLayer* GameDialogueLayer::create() {
    return createPooled<GameDialogueLayer>();
}

bool GameDialogueLayer::init() {
    if (!Layer::init()) return false;
    setVisible(false);
    Size size = getContentSize();

    box_ = Sprite::create("GameMain/dialogue/dialogueBlackBg.png");
    box_->setOpacity(200);
    // Over the note layer the box sits lower so the note stays readable.
    box_->setPosition(size.width * 0.5f, size.height * (noteLayerShown() ? 0.2f : 0.348f));
    addChild(box_, 0);
    Size boxSize = box_->getContentSize();

    textLabel_ =
        Label::create("", "Consolas", 28, Size(580, 140), TextHAlignment::LEFT, TextVAlignment::CENTER);
    textLabel_->setTextColor(Rgba(225, 225, 225, 255));
    textLabel_->setAnchorPoint({0, 0.5f});
    textLabel_->setPosition(boxSize.width * 0.05f, boxSize.height * 0.5f);
    box_->addChild(textLabel_, 1);

    Sprite* marker = Sprite::create("GameMain/dialogue/dialogueNextFlag.png");
    marker->setAnchorPoint({1, 0});
    marker->setPosition(boxSize.width * 0.5f, boxSize.height * 0.08f);
    box_->addChild(marker, 2, markerTag);

    pendingAction_ = 0;
    lineSounds_.clear();
    return true;
}

void GameDialogueLayer::onEnter() {
    Layer::onEnter();
    // The callbacks are bound to this box by plain pointer, so onExit has to take the listener off
    // again.
    touchListener_.add(this, {.began = std::bind_front(&GameDialogueLayer::onTouchBegan, this),
                              .moved = std::bind_front(&GameDialogueLayer::onTouchMoved, this),
                              .ended = std::bind_front(&GameDialogueLayer::onTouchEnded, this),
                              .swallow = true});
}

void GameDialogueLayer::onExit() {
    touchListener_.remove();
    Layer::onExit();
}

// ---- Starting ----

void GameDialogueLayer::makeDialogue(const DialogueLines& lines, bool blocksScene, int endCode) {
    nextLine_ = 0;
    lines_ = lines;
    // Sounds are keyed by line index, so those of an earlier dialogue would otherwise play on the
    // new lines.
    lineSounds_.clear();
    startDialogue(blocksScene, endCode);
}

void GameDialogueLayer::makeDialogue(DialogueRecord* line, bool blocksScene, int endCode) {
    // The line appears only if the index is 0, as it is on a new box; at 1 or more, sayAWord finds
    // nothing left to show.
    DialogueLines lines;
    lines.pushBack(line);
    lines_ = lines;
    lineSounds_.clear();
    startDialogue(blocksScene, endCode);
}

void GameDialogueLayer::makeDlgFXM(const DialogueLines& lines, bool blocksScene, int endCode,
                                   LineSoundMap sounds) {
    nextLine_ = 0;
    lines_ = lines;
    lineSounds_ = std::move(sounds);
    startDialogue(blocksScene, endCode);
}

void GameDialogueLayer::startDialogue(bool blocksScene, int endCode) {
    blocksScene_ = blocksScene;
    if (blocksScene) {
        // One shield however many dialogues chain: the old one goes first.
        if (Node* scene = mainScene()) {
            scene->removeChildByTag(SceneTags::dialogueShield, true);
            if (InsulatingLayer* shield = InsulatingLayer::createInsulatingLayer(2))
                scene->addChild(shield, shieldZOrder, SceneTags::dialogueShield);
        }
    }
    // Must come before sayAWord, which replaces this code when the last record of the lines is
    // itself an end code.
    endCode_ = endCode;
    sayAWord();
    setVisible(true);
}

// ---- Showing a line ----

void GameDialogueLayer::sayAWord() {
    int count = int(lines_.size());
    if (nextLine_ < count) {
        textLabel_->setString(lines_.at(nextLine_)->getDialogueStr());
        textLabel_->stopAllActions();
        textLabel_->setOpacity(0);
        textLabel_->runAction(FadeIn::create(0.2f));
        playLineSound(nextLine_);
        ++nextLine_;
    }
    if (nextLine_ == count - 1 && isEndCodeText(lines_.at(nextLine_)->getDialogueStr())) {
        endCode_ = leadingCode(lines_.at(nextLine_)->getDialogueStr());
        ++nextLine_;
    }
    if (nextLine_ == count)
        if (Node* marker = box_->getChildByTag(markerTag)) marker->setVisible(false);
    finished_ = false;
}

void GameDialogueLayer::playLineSound(int index) {
    if (lineSounds_.empty()) return;
    auto it = lineSounds_.find(index);
    if (it == lineSounds_.end() || it->second.empty()) return;
    const std::string& command = it->second;
    // The first character is the mode and the rest the sound: "0a.mp3" stops the playing effects
    // and then plays a.mp3, "1a.mp3" plays it without stopping them. A bare "0" just silences, and
    // other modes do nothing.
    std::string sound = command.substr(1);
    if (command[0] == '0') {
        stopEffectMusic();
        if (!sound.empty()) playGameEffectMusic(sound);
    } else if (command[0] == '1') {
        if (!sound.empty()) playGameEffectMusic(sound);
    }
}

// ---- Touches ----

bool GameDialogueLayer::onTouchBegan(Touch*, Event*) {
    if (!allShown()) {
        DialogueEndCodes::beforeLine(*this, endCode_, nextLine_);
        sayAWord();
    } else {
        DialogueEndCodes::allShown(*this, endCode_);
        finished_ = true;
    }
    return true;
}

void GameDialogueLayer::onTouchMoved(Touch*, Event*) {}

void GameDialogueLayer::onTouchEnded(Touch*, Event*) {
    if (!allShown() || !finished_) return;
    // Read before any end action can take this box off the scene.
    int code = endCode_;
    bool blocks = blocksScene_;
    DialogueEndCodes::runEnd(*this, code, blocks);
}

// ---- Closing ----

void GameDialogueLayer::close(int endCode, bool blocksScene) {
    setVisible(false);
    finished_ = true;
    removeFromParent(true);
    if (blocksScene && endCode != 2211)
        if (Node* scene = mainScene()) scene->removeChildByTag(SceneTags::dialogueShield, true);
}

void GameDialogueLayer::closeAndUnshield() {
    setVisible(false);
    finished_ = true;
    removeFromParent(true);
    if (Node* scene = mainScene()) scene->removeChildByTag(SceneTags::dialogueShield, true);
}

void GameDialogueLayer::chain(const DialogueLines& lines, int endCode) {
    nextLine_ = 0;
    makeDialogue(lines, true, endCode);
}

void GameDialogueLayer::playASound(float) {
    // Runs only while action 10 is pending. Clearing it below makes a second call do nothing, so
    // the lines are not restarted.
    if (pendingAction_ != 10) return;
    nextLine_ = 0;
    pendingAction_ = 0;
    makeDialogue(dialogueLinesFromKeys({"begining13", "begining14", "begining15", "begining16", "begining17",
                                        "begining18", "begining19"}),
                 true, 0);
}

// ---- Memo stamp and coin ----

void GameDialogueLayer::doMemoListAction(int n) {
    Scene* scene = Stage::getInstance()->getRunningScene();
    if (!scene) return;
    Size size = scene->getContentSize();
    // Memos unlocked from a pushed story scene return to play afterwards.
    std::function<void()> after;
    if (DialogueEndCodes::popsAfterStamp(endCode_)) after = [] { StoryChapter::returnToPlay(); };
    memoStamp_ = runMemoStamp(n, memoStampPlace(size), std::move(after));
}

Node* GameDialogueLayer::mainScene() {
    return dialogueCollaborators().mainScene();
}

bool GameDialogueLayer::showsLines(Node* root) {
    // A hidden node rules out its whole subtree, so a visible box under a hidden layer does not
    // count.
    if (!root || !root->isVisible()) return false;
    auto* box = dynamic_cast<GameDialogueLayer*>(root);
    if (box && !box->finished_ && box->textLabel_ && !box->textLabel_->getString().empty()) return true;
    for (Node* child : root->getChildren())
        if (showsLines(child)) return true;
    return false;
}
