#include "battle/rules/ChangeStamp.h"

#include <atomic>

uint64_t ChangeStamp::next() {
    // Every thread counts in a range of its own (the top 24 bits name it), so that a change is a
    // plain increment, not a locked one: a turn makes a few hundred.
    static std::atomic<uint64_t> threads{0};
    thread_local uint64_t last = (threads.fetch_add(1, std::memory_order_relaxed) + 1) << 40;
    return ++last;
}
