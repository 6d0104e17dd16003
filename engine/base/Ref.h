#pragma once
// Intrusive reference counting. A new object starts with one reference owned by
// its creator; `releaseLater` hands that reference to the frame's pool, which
// drops it when the frame ends. Objects are never deleted inside a call-back of
// their own as long as the pool (or a parent) still holds them.

#include <cstdint>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* releaseLater();
    unsigned getReferenceCount() const { return refCount_; }

    // Number of Ref objects alive in the process (for leak and lifetime tests).
    static int64_t liveCount();

protected:
    Ref();

private:
    unsigned refCount_ = 1;
};

// Allocates T, runs its init with the given arguments and returns it
// auto-released, or nullptr when init fails: the usual `create` body.
template <class T, class... Args> T* createPooled(Args&&... args) {
    T* obj = new T();
    if (obj->init(static_cast<Args&&>(args)...)) {
        obj->releaseLater();
        return obj;
    }
    delete obj;
    return nullptr;
}

// Holds one reference to a Ref object; for members that keep something alive.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr& operator=(const RefPtr& o) {
        reset(o.p_);
        return *this;
    }
    RefPtr& operator=(T* p) {
        reset(p);
        return *this;
    }
    ~RefPtr() {
        if (p_) p_->release();
    }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        if (p_) p_->release();
        p_ = p;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }

private:
    T* p_ = nullptr;
};

} // namespace engine
