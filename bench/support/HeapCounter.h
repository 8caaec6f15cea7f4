#pragma once

// Counts the heap bytes a stretch of a benchmark program takes, for the "peak heap bytes" its
// benchmarks report. The program's own malloc family stands in front of the C library's (every
// allocation of the process goes through it: operator new, RapidJSON's allocator, the
// containers); between start() and stop() it keeps the net bytes taken and their peak, and
// otherwise costs the timed loops next to nothing. Include it in exactly one file of a program.
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace heap {

inline std::atomic<bool> counting{false};
inline std::atomic<int64_t> liveBytes{0};
inline std::atomic<int64_t> peakBytes{0};

inline void added(void* block) {
    if (!block || !counting.load(std::memory_order_relaxed)) return;
    const int64_t now = liveBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(block))) +
                        static_cast<int64_t>(malloc_usable_size(block));
    int64_t peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}

inline void removed(void* block) {
    if (block && counting.load(std::memory_order_relaxed)) liveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(block)));
}

inline void start() {
    liveBytes.store(0);
    peakBytes.store(0);
    counting.store(true);
}
inline void stop() { counting.store(false); }
// Net bytes taken since start(), and their peak.
inline int64_t live() { return liveBytes.load(); }
inline int64_t peak() { return peakBytes.load(); }

}  // namespace heap

extern "C" {

void* malloc(size_t size) {
    void* block = __libc_malloc(size);
    heap::added(block);
    return block;
}

void* calloc(size_t count, size_t size) {
    void* block = __libc_calloc(count, size);
    heap::added(block);
    return block;
}

void* realloc(void* block, size_t size) {
    heap::removed(block);
    void* moved = __libc_realloc(block, size);
    // A failed realloc keeps the old block.
    heap::added(moved ? moved : (size ? block : nullptr));
    return moved;
}

void free(void* block) {
    heap::removed(block);
    __libc_free(block);
}

void* memalign(size_t alignment, size_t size) {
    void* block = __libc_memalign(alignment, size);
    heap::added(block);
    return block;
}

void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void** out, size_t alignment, size_t size) {
    void* block = memalign(std::max(alignment, sizeof(void*)), size);
    if (!block) return ENOMEM;
    *out = block;
    return 0;
}

}  // extern "C"
