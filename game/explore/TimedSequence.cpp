#include "game/explore/TimedSequence.h"

#include "game/app/SceneTags.h"

using namespace engine;

namespace {

// Above every screen of the play scene, so nothing draws over the sequence's
// own pictures by accident; the shield itself draws nothing.
constexpr int sequenceZOrder = 20000;

} // namespace

int TimedSequence::running_ = 0;

TimedSequence* TimedSequence::start(float seconds, std::function<void()> end) {
    Scene* scene = Stage::getInstance()->getRunningScene();
    if (!scene) {
        if (end) end();
        return nullptr;
    }
    auto* sequence = new TimedSequence();
    sequence->init();
    sequence->releaseLater();
    sequence->end_ = std::move(end);
    ++running_;
    scene->addChild(sequence, sequenceZOrder, SceneTags::sequenceShield);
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
