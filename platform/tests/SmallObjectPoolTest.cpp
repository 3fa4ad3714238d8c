/*
 * Checks a pool that hands out small memory blocks by size class, and the allocator and
 * shared-object helper on top of it. Callers pass the size again when freeing, and it must be the
 * size they asked for. The tests look for overlapping blocks, reuse of freed ones, and correct
 * behaviour when blocks are made on one thread and freed on another.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "platform/Memory/PoolAllocator.h"
#include "platform/Memory/SmallObjectPool.h"

namespace engine {
namespace {

TEST(SmallObjectPoolTest, BlocksAreAlignedAndDoNotOverlap) {
    std::vector<std::pair<std::byte*, std::size_t>> blocks;
    // Sizes on either side of 16 and 2048 are included, as are larger ones. All blocks stay
    // allocated until the check below, so any overlap would show.
    for (const std::size_t size : {1u, 16u, 17u, 40u, 100u, 513u, 2048u, 2049u, 9000u}) {
        for (int i = 0; i < 20; ++i) {
            auto* block = static_cast<std::byte*>(SmallObjectPool::Allocate(size));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u) << size;
            // There are 9 * 20 = 180 blocks, fewer than 251, so each is filled with a byte value
            // of its own.
            std::memset(block, static_cast<int>(blocks.size() % 251), size);
            blocks.emplace_back(block, size);
        }
    }
    // Every block still holds what was written to it: none was handed out twice.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto [block, size] = blocks[i];
        for (std::size_t b = 0; b < size; ++b)
            ASSERT_EQ(block[b], static_cast<std::byte>(i % 251)) << "block " << i;
    }
    for (const auto& [block, size] : blocks)
        SmallObjectPool::Free(block, size);
}

TEST(SmallObjectPoolTest, FreedBlocksAreHandedOutAgainBySizeClass) {
    if (!SmallObjectPool::reusesBlocks()) GTEST_SKIP() << "this build hands every block to the heap";
    void* first = SmallObjectPool::Allocate(72);
    SmallObjectPool::Free(first, 72);
    // 72 and 80 bytes share a class.
    void* again = SmallObjectPool::Allocate(80);
    // The freed block is the next one handed out, although the request is 8 bytes larger.
    EXPECT_EQ(again, first);
    SmallObjectPool::Free(again, 80);
}

TEST(SmallObjectPoolTest, AllocatorServesContainersAndSharedObjects) {
    // The map rebinds the allocator to its own node type, so the pool serves tree nodes and not
    // the pair named here.
    std::map<int, std::string, std::less<>, PoolAllocator<std::pair<const int, std::string>>> map;
    for (int i = 0; i < 500; ++i)
        map.emplace(i, std::to_string(i));
    // Erasing keys 0 to 249 returns nodes from the middle of the tree while the other 250 entries
    // must stay intact.
    map.erase(map.begin(), map.find(250));
    EXPECT_EQ(map.size(), 250u);
    EXPECT_EQ(map.at(499), "499");

    // Counts living objects through a reference to the caller's variable, so MakePooled must pass
    // the argument on by reference; a copy would leave the count at 0.
    struct Counted {
        explicit Counted(int& live) : live(live) { ++live; }
        ~Counted() { --live; }
        int& live;
    };
    int live = 0;
    {
        auto shared = MakePooled<Counted>(live);
        const std::weak_ptr<Counted> weak = shared;
        EXPECT_EQ(live, 1);
        // The object must be destroyed with its last owner, even while a weak pointer remains.
        shared.reset();
        EXPECT_EQ(live, 0);
        EXPECT_TRUE(weak.expired());
    }
}

// Blocks made on one thread may be freed on another, as task frames are.
TEST(SmallObjectPoolThreadsTest, BlocksMoveBetweenThreads) {
    constexpr int kBlocks = 2000;
    // Sized up front, so the maker thread only fills slots and the vector never reallocates.
    std::vector<void*> made(kBlocks);
    std::thread maker([&] {
        for (int i = 0; i < kBlocks; ++i)
            made[static_cast<std::size_t>(i)] = SmallObjectPool::Allocate(48 + i % 5 * 16);
    });
    // Joining first makes the maker's writes visible to the thread that frees the blocks.
    maker.join();
    std::thread freer([&] {
        // The size formula cycles through 48, 64, 80, 96 and 112 and must match the one used to
        // allocate, so each block returns to its own class.
        for (int i = 0; i < kBlocks; ++i)
            SmallObjectPool::Free(made[static_cast<std::size_t>(i)], 48 + i % 5 * 16);
    });
    // Both threads at once, on the same size classes.
    std::vector<void*> own;
    for (int i = 0; i < kBlocks; ++i)
        own.push_back(SmallObjectPool::Allocate(48 + i % 5 * 16));
    freer.join();
    // All of these blocks are still allocated, so a repeated address would mean that one was
    // handed out twice while the other thread was freeing.
    const std::set<void*> distinct(own.begin(), own.end());
    EXPECT_EQ(distinct.size(), own.size());
    for (int i = 0; i < kBlocks; ++i)
        SmallObjectPool::Free(own[static_cast<std::size_t>(i)], 48 + i % 5 * 16);
}

}  // namespace
}  // namespace engine
