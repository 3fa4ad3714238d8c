/*
 * Checks which pool a returned object goes to, when it is emptied or reset, and that no object is
 * lost between threads. The string builder and hash set pools are reached through static calls and
 * shared by the tests, so counts are compared with values read beforehand and most borrowed
 * objects are given back. The generic pool is tested on local instances, with items that can be
 * reset and items that cannot.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "services_sdk/Utils/QTXPool.h"

namespace QTX {
namespace {

TEST(QTXPoolTest, TakingNineSmallBuildersMakesAFreshNinthThatReturnsToTheLargePool) {
    std::vector<QTXPool::StringBuilderPtr> taken;
    // Reads the number of idle small builders at run time, so the loop empties the pool exactly.
    const int32_t small = QTXPool::sbPool1KB().Count();
    for (int32_t i = 0; i < small; ++i) {
        taken.push_back(QTXPool::GetStringBuilder(1));
        EXPECT_EQ(taken.back()->Capacity(), 1024);
    }
    auto ninth = QTXPool::GetStringBuilder(1);
    // The small pool is empty now, so a builder of default capacity is made. On return its
    // capacity decides, and it joins the large pool.
    EXPECT_EQ(ninth->Capacity(), StringBuilder::kDefaultCapacity);
    const int32_t large = QTXPool::sbPool8KB().Count();
    QTXPool::Return(std::move(ninth));
    EXPECT_EQ(QTXPool::sbPool8KB().Count(), large + 1);
    for (auto& builder : taken)
        QTXPool::Return(std::move(builder));
    EXPECT_EQ(QTXPool::sbPool1KB().Count(), small);
}

TEST(QTXPoolTest, BuilderThatGrewJoinsTheLargePoolAndComesBackEmpty) {
    auto builder = QTXPool::GetStringBuilder();
    // 1500 characters do not fit into 1024, which forces the builder to grow.
    builder->Append(std::string(1500, 'x'));
    EXPECT_GT(builder->Capacity(), 1024);
    // Counted while the builder is out, so an unchanged small count means it did not go back
    // there.
    const int32_t small = QTXPool::sbPool1KB().Count();
    const int32_t large = QTXPool::sbPool8KB().Count();
    EXPECT_EQ(QTXPool::ReturnString(std::move(builder)), std::string(1500, 'x'));
    EXPECT_EQ(QTXPool::sbPool1KB().Count(), small);
    EXPECT_EQ(QTXPool::sbPool8KB().Count(), large + 1);
    EXPECT_EQ(QTXPool::ReturnString(nullptr), std::nullopt);
    EXPECT_EQ(QTXPool::GetStringBuilder(8)->Length(), 0);
}

TEST(QTXPoolTest, HashSetsAreEmptiedWhenTakenNotWhenReturned) {
    auto set = QTXPool::GetHashSet();
    set->insert("a");
    // Remembers the address, so the same set can be recognised when it comes out of the pool
    // again.
    auto* raw = set.get();
    QTXPool::ReturnAndNullize(set);
    EXPECT_EQ(set, nullptr);
    // The variable is already null here; a repeated return must be accepted.
    QTXPool::ReturnAndNullize(set);
    // The set waits at the back of the queue, still holding its text.
    bool found = false;
    std::vector<QTXPool::HashSetPtr> drained;
    while (QTXPool::hashsetPool().Count() > 0) {
        // Each set is kept in the vector while the loop runs; returning it at once would keep the
        // count above zero for ever.
        drained.push_back(QTXPool::GetHashSet());
        found = found || drained.back().get() == raw;
        EXPECT_TRUE(drained.back()->empty());
    }
    EXPECT_TRUE(found);
    for (auto& each : drained)
        QTXPool::Return(std::move(each));
}

struct PooledRecord : IPoolItem {
    int value = 0;
    // Counts Reset calls, which tells a reused item from a fresh one.
    int resets = 0;
    void Reset() override {
        value = 0;
        ++resets;
    }
};

struct Plain {
    int value = 0;
};

TEST(QTXPoolTest, PoolItemsAreResetWhenTakenAgainOthersComeBackAsReturned) {
    QTXPool::Pool<std::unique_ptr<PooledRecord>> records(1);
    auto record = records.Get();
    // Already 1, because even an item made in advance is reset when first taken.
    EXPECT_EQ(record->resets, 1);
    record->value = 7;
    records.Return(std::move(record));
    record = records.Get();
    EXPECT_EQ(record->value, 0);
    EXPECT_EQ(record->resets, 2);
    // An empty pool makes a fresh item without resetting it.
    EXPECT_EQ(records.Get()->resets, 0);

    QTXPool::Pool<Plain> plain(0, [] { return Plain{5}; });
    // The maker function fills the pool up front only. With 0 items asked for, the empty pool
    // gives a default Plain with 0, not 5.
    EXPECT_EQ(plain.Get().value, 0);
    plain.Return(Plain{9});
    plain.Return(Plain{9});
    // The starting size is no upper limit: a pool made with 0 items keeps both returned ones.
    EXPECT_EQ(plain.Count(), 2);
    EXPECT_EQ(plain.Get().value, 9);

    QTXPool::Pool<std::shared_ptr<Plain>> shared(2, [] { return std::make_shared<Plain>(Plain{3}); });
    EXPECT_EQ(shared.Get()->value, 3);
    shared.Return(nullptr);
    // One of the two items was taken and not returned, and the null is ignored, so 1 remains.
    EXPECT_EQ(shared.Count(), 1);
}

TEST(QTXPoolThreadsTest, ItemsCirculateBetweenThreadsWithoutLoss) {
    QTXPool::Pool<std::unique_ptr<PooledRecord>> pool(16);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&pool] {
            for (int i = 0; i < 500; ++i) {
                auto item = pool.Get();
                // A plain write that would be a data race if two threads were ever given the same
                // item.
                item->value = i;
                pool.Return(std::move(item));
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_GE(pool.Count(), 16);
    // Each of the four threads holds one item at a time, so at most four extra items are tolerated
    // on top of the 16.
    EXPECT_LE(pool.Count(), 20);
}

}  // namespace
}  // namespace QTX
