#pragma once

#include <new>
#include <utility>

namespace engine {

// Intrusive reference count. A new object starts at one; `autorelease` hands that reference to
// the release pool, which drops it at the end of the frame unless somebody retained the object.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted();

    void retain();
    void release();
    RefCounted* autorelease();
    int refCount() const { return refCount_; }

protected:
    RefCounted() = default;

private:
    int refCount_ = 1;
};

// The static-create convention: construct without throwing, run `init(args...)`; on success the
// object goes to the release pool, on failure it is deleted and null returned.
template <class T, class... Args>
T* createObject(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// A retaining handle for objects kept across frames outside the node tree.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* p) : ptr_(p) { if (ptr_) ptr_->retain(); }  // NOLINT: implicit by design
    Handle(const Handle& o) : ptr_(o.ptr_) { if (ptr_) ptr_->retain(); }
    Handle(Handle&& o) noexcept : ptr_(std::exchange(o.ptr_, nullptr)) {}
    ~Handle() { if (ptr_) ptr_->release(); }

    Handle& operator=(const Handle& o) { reset(o.ptr_); return *this; }
    Handle& operator=(Handle&& o) noexcept {
        if (this != &o) {
            T* old = std::exchange(ptr_, std::exchange(o.ptr_, nullptr));
            if (old) old->release();
        }
        return *this;
    }
    Handle& operator=(T* p) { reset(p); return *this; }

    void reset(T* p = nullptr) {
        if (p) p->retain();
        T* old = std::exchange(ptr_, p);
        if (old) old->release();
    }
    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    bool operator==(const T* p) const { return ptr_ == p; }

private:
    T* ptr_ = nullptr;
};

}  // namespace engine
