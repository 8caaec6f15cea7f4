#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class RefCounted;

// Objects handed over with `autorelease` lose that reference when the pool drains, which the
// director does at the end of every frame.
class ReleasePool {
public:
    static ReleasePool& shared();
    // The pool's references end with it: what a run leaves in it (a test that never steps a
    // frame, say) is released when the process ends. Services made after the pool are gone by
    // then, so a run that can should end with Director::reset(), while they are all still up.
    ~ReleasePool();

    void add(RefCounted* object);
    void drain();
    bool contains(const RefCounted* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<RefCounted*> objects_;
    bool draining_ = false;
};

}  // namespace engine
