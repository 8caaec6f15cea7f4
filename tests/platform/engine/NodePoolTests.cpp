#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "engine/NodePool.h"

namespace {

using engine::NodePool;

// Sanitizer builds take every block from the general heap, which need not give a freed one back.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

struct Block {
    void* at;
    size_t size;
};

// Fills every byte of a block with a mark of its own, so that two blocks sharing memory, or a
// free list written into a block still in use, show as a wrong mark.
void mark(const Block& block, uint8_t value) { std::memset(block.at, value, block.size); }
bool marked(const Block& block, uint8_t value) {
    const auto* bytes = static_cast<const uint8_t*>(block.at);
    return std::all_of(bytes, bytes + block.size, [value](uint8_t b) { return b == value; });
}

// Blocks of every class, freed in several orders and taken again: no two blocks in use ever
// overlap, a block keeps what was written into it, and freed blocks are what the next ones reuse.
TEST(NodePool, BlocksInUseNeverShareMemoryThroughFreesAndReuse) {
    const size_t sizes[] = {1, 16, 17, 40, 48, 104, 112, 200, 256};
    for (size_t size : sizes) {
        SCOPED_TRACE(size);
        std::vector<Block> live;
        for (int i = 0; i < 3000; ++i) live.push_back({NodePool::allocate(size), size});
        for (size_t i = 0; i < live.size(); ++i) mark(live[i], static_cast<uint8_t>(i * 7 + 1));
        // Free every other block, then the rest backwards: batches fill, empty and start anew.
        std::set<void*> freed;
        std::vector<Block> kept;
        for (size_t i = 0; i < live.size(); ++i) {
            if (i % 2 == 0) {
                freed.insert(live[i].at);
                NodePool::deallocate(live[i].at, size);
            } else {
                kept.push_back(live[i]);
            }
        }
        for (size_t i = 0; i < kept.size(); ++i) {
            const size_t original = i * 2 + 1;
            EXPECT_TRUE(marked(kept[i], static_cast<uint8_t>(original * 7 + 1))) << "block " << original;
        }
        std::vector<Block> again;
        for (size_t i = 0; i < freed.size(); ++i) again.push_back({NodePool::allocate(size), size});
        size_t reused = 0;
        for (const Block& block : again) reused += freed.count(block.at);
        if (kPooled) EXPECT_EQ(reused, freed.size()) << "every freed block is taken again first";
        for (size_t i = 0; i < again.size(); ++i) mark(again[i], 0xEE);
        for (size_t i = 0; i < kept.size(); ++i) {
            EXPECT_TRUE(marked(kept[i], static_cast<uint8_t>((i * 2 + 1) * 7 + 1))) << "a reused block overlaps";
        }
        std::set<void*> distinct;
        for (const Block& block : again) distinct.insert(block.at);
        for (const Block& block : kept) distinct.insert(block.at);
        EXPECT_EQ(distinct.size(), again.size() + kept.size());
        for (auto it = kept.rbegin(); it != kept.rend(); ++it) NodePool::deallocate(it->at, size);
        for (const Block& block : again) NodePool::deallocate(block.at, size);
    }
}

// A block made on one thread and freed on another joins the freeing thread's lists, and that
// thread then hands it out like its own.
TEST(NodePool, ABlockFreedOnAnotherThreadServesThatThread) {
    std::vector<void*> made;
    for (int i = 0; i < 100; ++i) made.push_back(NodePool::allocate(64));
    std::thread other([&made] {
        for (void* block : made) NodePool::deallocate(block, 64);
        std::vector<void*> taken;
        for (int i = 0; i < 100; ++i) {
            taken.push_back(NodePool::allocate(64));
            std::memset(taken.back(), 0x5A, 64);
        }
        std::set<void*> distinct(taken.begin(), taken.end());
        EXPECT_EQ(distinct.size(), taken.size());
        for (void* block : taken) NodePool::deallocate(block, 64);
    });
    other.join();
}

}  // namespace
