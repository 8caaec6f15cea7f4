#include "engine/RefCounted.h"

#include <algorithm>
#include <cassert>

#include "engine/ReleasePool.h"

namespace engine {

RefCounted::~RefCounted() = default;

void RefCounted::retain() {
    assert(refCount_ > 0);
    ++refCount_;
}

void RefCounted::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) delete this;
}

RefCounted* RefCounted::autorelease() {
    ReleasePool::shared().add(this);
    return this;
}

ReleasePool& ReleasePool::shared() {
    static ReleasePool pool;
    return pool;
}

ReleasePool::~ReleasePool() {
    // Releasing can hand objects over again; those go too.
    while (!objects_.empty()) drain();
}

void ReleasePool::add(RefCounted* object) { objects_.push_back(object); }

void ReleasePool::drain() {
    // Releasing can run destructors that autorelease again; those go to the next frame's pool.
    draining_ = true;
    std::vector<RefCounted*> objects;
    objects.swap(objects_);
    for (RefCounted* object : objects) object->release();
    draining_ = false;
}

bool ReleasePool::contains(const RefCounted* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
