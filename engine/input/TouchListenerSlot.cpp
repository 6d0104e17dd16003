#include "engine/input/TouchListenerSlot.h"

#include "engine/input/EventDispatcher.h"
#include "engine/stage/Stage.h"

namespace engine {

TouchListener* TouchListenerSlot::add(Node* owner, Setup setup) {
    remove();
    listener_ = TouchListener::create();
    listener_->onTouchBegan = std::move(setup.began);
    listener_->onTouchMoved = std::move(setup.moved);
    listener_->onTouchEnded = std::move(setup.ended);
    listener_->onTouchCancelled = std::move(setup.cancelled);
    listener_->setSwallowing(setup.swallow);
    EventDispatcher* dispatcher = Stage::getInstance()->getEventDispatcher();
    if (setup.fixedPriority != 0)
        dispatcher->listenAtPriority(listener_, setup.fixedPriority, owner);
    else
        dispatcher->listenInSceneOrder(listener_, owner);
    return listener_;
}

void TouchListenerSlot::remove() {
    if (listener_ && listener_->isRegistered())
        Stage::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_ = nullptr;
}

} // namespace engine
