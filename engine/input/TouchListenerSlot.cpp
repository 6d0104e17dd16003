/*
 * Holds at most one touch listener for a node: add() drops the earlier one, builds another from
 * the setup and registers it with the director's dispatcher, and remove() takes it off again.
 */
#include "engine/input/TouchListenerSlot.h"

#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

EventListenerTouchOneByOne* TouchListenerSlot::add(Node* owner, Setup setup) {
    remove();
    listener_ = EventListenerTouchOneByOne::create();
    listener_->onTouchBegan = std::move(setup.began);
    listener_->onTouchMoved = std::move(setup.moved);
    listener_->onTouchEnded = std::move(setup.ended);
    listener_->onTouchCancelled = std::move(setup.cancelled);
    listener_->setSwallowTouches(setup.swallow);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (setup.fixedPriority != 0)
        dispatcher->addEventListenerWithFixedPriority(listener_, setup.fixedPriority, owner);
    else
        dispatcher->addEventListenerWithSceneGraphPriority(listener_, owner);
    return listener_;
}

void TouchListenerSlot::remove() {
    // The dispatcher may have dropped the listener already, for example in
    // removeEventListenersForTarget(); the slot lets go of its own reference either way.
    if (listener_ && listener_->isRegistered())
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_ = nullptr;
}

} // namespace engine
