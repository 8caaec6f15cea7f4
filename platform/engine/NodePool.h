#pragma once

#include <cstddef>
#include <memory>
#include <new>

namespace engine {

// Blocks for the small nodes that decoded documents are made of (one map node per member of
// every object of every reply) and for the records a battle turn makes by the dozen (statuses,
// results, their short lists), from per-thread free lists instead of the general heap: a reply of thousands of
// members is built and freed far faster, and a turn's records miss no cache of the heap's. A block freed on another thread than
// the one that made it joins that thread's list. Blocks go back to their list, never to the
// system: the pool keeps what the largest document needed, for the next one. Sanitizer builds
// take every block from the general heap, so that its checks see each one.
class NodePool {
public:
    // Larger blocks come from the general heap. A combatant's status with its shared count is
    // about 560 bytes.
    static constexpr size_t kMaxBlock = 1024;
    static constexpr size_t kAlignment = 16;

    static void* allocate(size_t size);
    static void deallocate(void* block, size_t size) noexcept;
};

// The standard allocator interface over the pool, for the containers of values.
template <class T>
class PooledAllocator {
public:
    using value_type = T;

    PooledAllocator() noexcept = default;
    template <class U>
    PooledAllocator(const PooledAllocator<U>&) noexcept {}

    // A node, or an array of a block's size at most (a short vector's), from the pool.
    T* allocate(size_t n) {
        if (fits(n)) return static_cast<T*>(NodePool::allocate(n * sizeof(T)));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* block, size_t n) noexcept {
        if (fits(n)) NodePool::deallocate(block, n * sizeof(T));
        else std::allocator<T>().deallocate(block, n);
    }

    friend bool operator==(const PooledAllocator&, const PooledAllocator&) noexcept { return true; }
    friend bool operator!=(const PooledAllocator&, const PooledAllocator&) noexcept { return false; }

private:
    static constexpr bool fits(size_t n) {
        return n >= 1 && alignof(T) <= NodePool::kAlignment && n <= NodePool::kMaxBlock / sizeof(T);
    }
};

}  // namespace engine
