#include "engine/base/Ref.h"

#include "engine/base/FramePool.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {
int64_t gLive = 0;
}

Ref::Ref() {
    ++gLive;
}

Ref::~Ref() {
    --gLive;
}

void Ref::retain() {
    assert(refCount_ > 0 && "retain on a released object");
    ++refCount_;
}

void Ref::release() {
    assert(refCount_ > 0 && "release of an object with no references left");
    if (--refCount_ == 0) delete this;
}

Ref* Ref::releaseLater() {
    FramePool::current().addObject(this);
    return this;
}

int64_t Ref::liveCount() {
    return gLive;
}

FramePool& FramePool::current() {
    // Never destroyed: objects may still be released while statics go away.
    static auto* pool = new FramePool;
    return *pool;
}

void FramePool::addObject(Ref* obj) {
    objects_.push_back(obj);
}

void FramePool::clear() {
    // One list that only ever grows, so a frame that defers no more releases
    // than earlier ones allocates nothing: the objects held at the start are
    // released in order, and those added meanwhile move up to wait.
    assert(!draining_ && "the pool drained from inside its own drain");
    draining_ = true;
    size_t n = objects_.size();
    for (size_t i = 0; i < n; ++i) objects_[i]->release();
    objects_.erase(objects_.begin(), objects_.begin() + std::ptrdiff_t(n));
    draining_ = false;
}

bool FramePool::contains(const Ref* obj) const {
    return std::find(objects_.begin(), objects_.end(), obj) != objects_.end();
}

} // namespace engine
