#pragma once

#include <vector>

namespace engine {

class RefCounted;

// Objects handed over with `autorelease` lose that reference when the pool drains, which the
// director does at the end of every frame.
class ReleasePool {
public:
    static ReleasePool& shared();

    void add(RefCounted* object);
    void drain();
    bool contains(const RefCounted* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<RefCounted*> objects_;
    bool draining_ = false;
};

}  // namespace engine
