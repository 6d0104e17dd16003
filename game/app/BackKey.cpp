#include "game/app/BackKey.h"

#include "engine/input/EventDispatcher.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/stage/Stage.h"

#include <string>

namespace {

// The name that marks a close button.
const std::string kCloseButtonName = "backKeyClose";
// The back key's tap, apart from every finger's id.
constexpr int kBackKeyTouchId = -1;

// The last marked, shown node in drawing order under `node`: the children
// below z-order 0, the node itself, then the others.
engine::Node* frontMostButton(engine::Node* node) {
    if (!node->isVisible()) return nullptr;
    engine::Node* found = nullptr;
    bool selfDone = false;
    for (engine::Node* child : node->getChildren()) {
        if (!selfDone && child->getLocalZOrder() >= 0) {
            selfDone = true;
            if (node->getName() == kCloseButtonName) found = node;
        }
        if (engine::Node* inChild = frontMostButton(child)) found = inChild;
    }
    if (!selfDone && node->getName() == kCloseButtonName) found = node;
    return found;
}

} // namespace

namespace BackKey {

void closesWith(engine::Node* button) {
    button->setName(kCloseButtonName);
}

bool press() {
    auto* stage = engine::Stage::getInstance();
    engine::Scene* scene = stage->getRunningScene();
    engine::Node* button = scene ? frontMostButton(scene) : nullptr;
    if (!button) return false;
    const engine::Size size = button->getContentSize();
    const engine::Vec2 centre = button->convertToWorldSpace({0.5f * size.width, 0.5f * size.height});
    using Phase = engine::EventDispatcher::TouchPhase;
    auto* dispatcher = stage->getEventDispatcher();
    dispatcher->dispatchTouch(Phase::BEGAN, kBackKeyTouchId, centre);
    dispatcher->dispatchTouch(Phase::ENDED, kBackKeyTouchId, centre);
    return true;
}

} // namespace BackKey
