#pragma once
// The frame's pool of deferred releases, drained by the stage at the end of
// every frame (and by tests whenever they want a frame boundary).

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class FramePool {
public:
    static FramePool& current();
    void addObject(Ref* obj);
    // Releases every object added so far; objects added while draining wait
    // for the next drain.
    void clear();
    bool contains(const Ref* obj) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    bool draining_ = false;
};

} // namespace engine
