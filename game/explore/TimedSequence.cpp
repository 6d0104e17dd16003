#include "game/explore/TimedSequence.h"

#include "game/app/SceneTags.h"

using namespace engine;

namespace {

// Above every screen of the play scene, so nothing draws over the sequence's
// own pictures by accident; the shield itself draws nothing.
constexpr int sequenceZOrder = 20000;

} // namespace

int TimedSequence::running_ = 0;

TimedSequence* TimedSequence::start(float seconds, std::function<void()> end, Shield shield) {
    Scene* scene = Stage::getInstance()->getRunningScene();
    if (!scene) {
        if (end) end();
        return nullptr;
    }
    auto* sequence = new TimedSequence();
    sequence->init();
    sequence->releaseLater();
    sequence->end_ = std::move(end);
    sequence->shields_ = shield == Shield::wholeScreen;
    ++running_;
    // Only a shielding sequence goes by the shield's tag, which screens look for.
    scene->addChild(sequence, sequenceZOrder, sequence->shields_ ? SceneTags::sequenceShield : -1);
    sequence->scheduleOnce([sequence](float) { sequence->finish(); }, seconds, "TimedSequence.end");
    return sequence;
}

void TimedSequence::finish() {
    if (finished_) return;
    finished_ = true;
    --running_;
    // Kept alive through the end step, which may replace the scene we sit on.
    RefPtr<TimedSequence> self(this);
    unschedule("TimedSequence.end");
    if (auto end = std::move(end_)) end();
    if (getParent()) removeFromParent();
}

int TimedSequence::runningCount() {
    return running_;
}

void TimedSequence::onEnter() {
    Node::onEnter();
    if (!shields_) return;
    touchListener_.add(
        this, {.began = &TouchListenerSlot::claimEvery, .swallow = true, .fixedPriority = touchPriority});
}

void TimedSequence::onExit() {
    touchListener_.remove();
    Node::onExit();
}

TimedSequence::~TimedSequence() {
    // A scene torn down before the end (the player went home, the game was
    // closed) drops the sequence without running it; the count stays true.
    if (!finished_) --running_;
}
