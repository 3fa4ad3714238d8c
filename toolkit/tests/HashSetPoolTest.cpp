/*
 * Checks that pooled hash sets are handed out, returned and reused correctly, both on one thread
 * and across several. Pools are separate per element type and keep their counts between tests, so
 * the tests pick different element types to start from zero. The allocator tests cover node reuse,
 * sharing between rebound copies and the state left after a move.
 */
#include "toolkit/com.toolkit.utility/HashSetPool.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "toolkit/com.toolkit.utility/RecyclingAllocator.h"
#include "toolkit/com.toolkit.utility/XHashSetPool.h"

namespace Baseplex::Utility {
namespace {

// Element types of their own, so each test sees a pool no other test touched.
struct Reused {
    int value;
    bool operator==(const Reused&) const = default;
};
struct ReusedHash {
    size_t operator()(const Reused& r) const { return static_cast<size_t>(r.value); }
};

TEST(HashSetPoolTest, AFreedSetComesBackEmptyAndIsReused) {
    using Pool = HashSetPool<Reused, ReusedHash>;
    auto& set = Pool::New();
    set.insert(Reused{1});
    EXPECT_EQ(Pool::busyCount(), 1u);
    Pool::Free(set);
    EXPECT_EQ(Pool::busyCount(), 0u);
    EXPECT_EQ(Pool::freeCount(), 1u);
    auto& again = Pool::New();
    // The same address proves the set was reused and not built afresh.
    EXPECT_EQ(&again, &set);
    EXPECT_TRUE(again.empty());
    Pool::Free(again);
}

TEST(HashSetPoolTest, FreeingTwiceOrAForeignSetFailsAndLeavesThePoolAlone) {
    using Pool = HashSetPool<long>;
    auto& set = Pool::New();
    Pool::Free(set);
    Pool::Set foreign{1, 2};
    // Covers both ways a set can be not busy: one already returned and one the pool never handed
    // out.
    for (auto* wrong : {&set, &foreign}) {
        try {
            Pool::Free(*wrong);
            FAIL() << "freeing a set that is not busy must fail";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(),
                         "The hash set to free is not in use by the pool. (Parameter 'hashSet')");
        }
    }
    // Still one after the second free. A duplicate entry would let the pool give the same set to
    // two callers.
    EXPECT_EQ(Pool::freeCount(), 1u);
    EXPECT_EQ(Pool::busyCount(), 0u);
    EXPECT_EQ(foreign.size(), 2u);
}

TEST(HashSetPoolTest, AScopedSetGoesBackWhenAnExceptionLeavesTheScope) {
    using Pool = HashSetPool<short>;
    try {
        // Scoped returns its set when destroyed, so unwinding gives it back without a call to
        // Free. A const Scoped still allows changes to the set it holds.
        const Pool::Scoped scoped;
        scoped->insert(3);
        throw std::runtime_error("leave");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Pool::busyCount(), 0u);
    EXPECT_EQ(Pool::freeCount(), 1u);
}

TEST(HashSetPoolTest, APooledSetHoldsTheSequencesElements) {
    // The repeated "b" collapses, so three words give a set of two.
    const std::vector<std::string> words{"b", "a", "b"};
    auto& set = XHashSetPool::ToHashSetPooled(words);
    EXPECT_EQ(set.size(), 2u);
    EXPECT_TRUE(set.contains("a") && set.contains("b"));
    EXPECT_EQ(HashSetPool<std::string>::busyCount(), 1u);
    XHashSetPool::Free(set);
    EXPECT_EQ(HashSetPool<std::string>::busyCount(), 0u);
}

TEST(HashSetPoolTest, FreedNodesAreHandedOutAgain) {
    RecyclingAllocator<double> allocator;
    double* first = allocator.allocate(1);
    allocator.deallocate(first, 1);
    // The rebound copy shares the original's free nodes but serves another element type, so its
    // request must not use up the double's freed node.
    RecyclingAllocator<long double> rebound(allocator);
    long double* other = rebound.allocate(1);
    EXPECT_EQ(allocator.allocate(1), first);
    allocator.deallocate(first, 1);
    rebound.deallocate(other, 1);
    // Covers a request for more than one element, which must be returned with the same count of 4.
    double* array = allocator.allocate(4);
    allocator.deallocate(array, 4);
    // Equality means shared state: converting to another type and back still compares equal, while
    // a freshly made allocator does not.
    EXPECT_TRUE(allocator == RecyclingAllocator<double>(rebound));
    EXPECT_FALSE(allocator == RecyclingAllocator<double>());
}

TEST(HashSetPoolTest, AMovedFromSetKeepsAWorkingAllocator) {
    HashSetPool<int>::Set source{1, 2};
    const HashSetPool<int>::Set moved(std::move(source));
    // The insert needs a new node, so it would break if the move had left the source's allocator
    // without its state.
    source.insert(3);  // NOLINT(bugprone-use-after-move): a moved-from set stays usable
    EXPECT_EQ(moved.size(), 2u);
    EXPECT_TRUE(source.contains(3));
}

TEST(HashSetPoolThreadsTest, SetsAreTakenAndReturnedFromManyThreads) {
    using Pool = HashSetPool<unsigned>;
    std::vector<std::thread> threads;
    // Each thread holds at most one set at a time and returns it before taking another.
    for (unsigned t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (unsigned i = 0; i < 500; ++i) {
                auto& set = Pool::New();
                set.insert(t * 1000 + i);
                Pool::Free(set);
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(Pool::busyCount(), 0u);
    // No more than four sets can be in use at once, so the 2000 rounds should leave at most four
    // behind.
    EXPECT_LE(Pool::freeCount(), 4u);
}

}  // namespace
}  // namespace Baseplex::Utility
