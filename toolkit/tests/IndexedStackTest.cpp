/*
 * Checks a stack that can also be read, searched and trimmed by position. StackOf pushes a list
 * bottom first, and the tests compare ToList against lists in that same order, so index 0 is the
 * bottom and the last element is the top. Expected errors are told apart by exception type and
 * exact message text.
 */
#include "toolkit/UIViewManager/IndexedStack.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Toolkit::Views {
namespace {

IndexedStack<int> StackOf(const std::vector<int>& bottomFirst) {
    IndexedStack<int> stack;
    for (const int item : bottomFirst)
        stack.Push(item);
    return stack;
}

TEST(IndexedStackTest, PushPopAndPeekWorkOnTheTop) {
    auto stack = StackOf({1, 2, 3});
    EXPECT_EQ(stack.Peek(), 3);
    EXPECT_EQ(stack.Pop(), 3);
    EXPECT_EQ(stack.Pop(), 2);
    int top = 0;
    EXPECT_TRUE(stack.TryPeek(top));
    EXPECT_EQ(top, 1);
    EXPECT_EQ(stack.Count(), 1);
    EXPECT_EQ(stack[0], 1);
}

TEST(IndexedStackTest, EmptyStackRefusesPopAndPeek) {
    IndexedStack<int> stack;
    // std::out_of_range is itself a std::logic_error, so this catch would accept an index error
    // too; the exact message settles which one was raised.
    for (const auto& call :
         {std::function<void()>([&] { stack.Pop(); }), std::function<void()>([&] { (void)stack.Peek(); })}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Stack is empty.");
        }
    }
    // Starting from 7 makes the later check for 0 meaningful: a failed TryPeek overwrites its
    // argument with a default value instead of leaving it alone.
    int top = 7;
    EXPECT_FALSE(stack.TryPeek(top));
    EXPECT_EQ(top, 0);
}

TEST(IndexedStackTest, IndexOutsideIsOutOfRange) {
    auto stack = StackOf({1, 2});
    // With two items the valid indexes are 0 and 1, so 2 is the first one past the top.
    for (const int index : {-1, 2, 5}) {
        EXPECT_THROW(stack.RemoveAt(index), std::out_of_range) << index;
        EXPECT_THROW((void)stack[index], std::out_of_range) << index;
    }
    try {
        stack.RemoveAt(2);
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Index is out of range.");
    }
    stack.RemoveAt(0);
    EXPECT_EQ(stack.ToList(), std::vector<int>{2});
}

// One row drives both removals, on separate stacks built from items. For {2, 1, 4, 3} the topmost
// even item is 4, so RemoveLast leaves {2, 1, 3}, while RemoveAll takes 2 and 4, returns 2 and
// leaves {1, 3}. A null match counts as matching nothing.
struct RemovalCase {
    const char* name;
    std::vector<int> items;
    std::function<bool(const int&)> match;
    bool removedLast;
    std::vector<int> afterLast;
    int removedAll;
    std::vector<int> afterAll;
};

TEST(IndexedStackTest, RemovalsByPredicate) {
    const auto even = [](const int& item) { return item % 2 == 0; };
    const RemovalCase cases[] = {
        {"topmost match goes", {2, 1, 4, 3}, even, true, {2, 1, 3}, 2, {1, 3}},
        {"no match", {1, 3}, even, false, {1, 3}, 0, {1, 3}},
        {"empty", {}, even, false, {}, 0, {}},
        {"no predicate", {2, 4}, nullptr, false, {2, 4}, 0, {2, 4}},
    };
    for (const auto& c : cases) {
        auto last = StackOf(c.items);
        EXPECT_EQ(last.RemoveLast(c.match), c.removedLast) << c.name;
        EXPECT_EQ(last.ToList(), c.afterLast) << c.name;
        auto all = StackOf(c.items);
        EXPECT_EQ(all.RemoveAll(c.match), c.removedAll) << c.name;
        EXPECT_EQ(all.ToList(), c.afterAll) << c.name;
    }
}

TEST(IndexedStackTest, QueriesGoBottomFirst) {
    const auto stack = StackOf({5, 6, 7, 8});
    EXPECT_EQ(stack.FindAll([](const int& item) { return item > 5; }), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(stack.Select([](const int& item) { return std::to_string(item); }),
              (std::vector<std::string>{"5", "6", "7", "8"}));
    EXPECT_TRUE(stack.Contains(7));
    EXPECT_FALSE(stack.Contains(9));
    auto cleared = stack;
    cleared.Clear();
    EXPECT_EQ(cleared.Count(), 0);
}

}  // namespace
}  // namespace Toolkit::Views
