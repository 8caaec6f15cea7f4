#include "engine/NodePool.h"

#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define MIVY_NODE_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define MIVY_NODE_POOL_OFF 1
#endif
#endif

namespace engine {

namespace {

constexpr size_t kClasses = NodePool::kMaxBlock / NodePool::kAlignment;
constexpr size_t kSlabBytes = 64 * 1024;

// Unused when the pool is off (sanitized builds).
[[maybe_unused]] size_t classOf(size_t size) { return (size + NodePool::kAlignment - 1) / NodePool::kAlignment - 1; }

// Every slab ever made, kept reachable for the life of the process: blocks outlive the thread
// that carved them (a reply decoded on a worker and handed to the main thread).
class Slabs {
public:
    static char* take() {
        static Slabs slabs;
        std::lock_guard<std::mutex> lock(slabs.mutex_);
        void* slab = ::operator new(kSlabBytes);
        slabs.all_.push_back(slab);
        return static_cast<char*>(slab);
    }

private:
    std::mutex mutex_;
    std::vector<void*> all_;
};

// A class's free blocks: a list of batches, each a free block that holds the addresses of
// more. Handing out a block then reads the batch at the head, which the last allocation read
// too, never the block itself: a plain list would read every freed block on its way out, and
// the blocks of a document freed a while ago are out of the cache, one miss per node.
struct FreeBatch {
    FreeBatch* next;
    size_t count;
};

[[maybe_unused]] void** blocksOf(FreeBatch* batch) { return reinterpret_cast<void**>(batch + 1); }

constexpr size_t capacityOf(size_t c) { return ((c + 1) * NodePool::kAlignment - sizeof(FreeBatch)) / sizeof(void*); }

// One thread's free lists, and the rest of its current slab.
struct Lists {
    FreeBatch* free[kClasses] = {};
    char* next = nullptr;
    char* end = nullptr;
};

thread_local Lists lists;

}  // namespace

void* NodePool::allocate(size_t size) {
#ifdef MIVY_NODE_POOL_OFF
    return ::operator new(size);
#else
    if (size == 0 || size > kMaxBlock) return ::operator new(size);
    const size_t c = classOf(size);
    if (FreeBatch* head = lists.free[c]) {
        if (head->count > 0) return blocksOf(head)[--head->count];
        lists.free[c] = head->next;
        return head;
    }
    const size_t bytes = (c + 1) * kAlignment;
    if (static_cast<size_t>(lists.end - lists.next) < bytes) {
        // The rest of a slab too short for this class is left unused: at most one block's worth.
        lists.next = Slabs::take();
        lists.end = lists.next + kSlabBytes;
    }
    void* block = lists.next;
    lists.next += bytes;
    return block;
#endif
}

void NodePool::deallocate(void* block, size_t size) noexcept {
#ifdef MIVY_NODE_POOL_OFF
    (void)size;
    ::operator delete(block);
#else
    if (!block) return;
    if (size == 0 || size > kMaxBlock) {
        ::operator delete(block);
        return;
    }
    const size_t c = classOf(size);
    FreeBatch* head = lists.free[c];
    if (head && head->count < capacityOf(c)) {
        blocksOf(head)[head->count++] = block;
        return;
    }
    // A full batch (or none): the block starts the next one.
    auto* batch = static_cast<FreeBatch*>(block);
    batch->next = head;
    batch->count = 0;
    lists.free[c] = batch;
#endif
}

}  // namespace engine
