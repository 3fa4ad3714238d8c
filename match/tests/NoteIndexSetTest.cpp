/*
 * Checks that a set of note indexes accepts each index once, including large and negative ones,
 * and accepts it again after a clear.
 */
#include "match/Gameplay/CVP/NoteIndexSet.h"

#include <gtest/gtest.h>

using namespace Match;

TEST(NoteIndexSetTest, TakesEachIndexOnceUntilCleared) {
    NoteIndexSet set;
    for (const int32_t index : {0, 7, 300, -1}) {
        EXPECT_FALSE(set.Contains(index)) << index;
        EXPECT_TRUE(set.Insert(index)) << index;
        EXPECT_FALSE(set.Insert(index)) << index;
        EXPECT_TRUE(set.Contains(index)) << index;
    }
    // Neighbours of stored indexes and values far past the largest one must read as absent.
    EXPECT_FALSE(set.Contains(8));
    EXPECT_FALSE(set.Contains(100000));

    set.Clear();
    for (const int32_t index : {0, 7, 300, -1}) {
        EXPECT_FALSE(set.Contains(index)) << index;
        EXPECT_TRUE(set.Insert(index)) << index;
    }
}
