/*
 * Checks how cap modes and cap lengths turn into offsets at the two ends of a tile, and how those
 * offsets change its length, its centre and the points of its path. Extend gives a positive
 * offset, Inset a negative one and None zero. The processor is set up through chained setters and
 * then queried, and a setter called after a query has to affect the next one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/Gameplay/CVP/Tile/TileCapProcessor.h"
#include "platform/tests/support/LogCapture.h"

using namespace Match;

namespace {

using engine::Vector3;

// In the first case the caps take 0.8 + 0.8 = 1.6 of a length of 1, so both shrink by 1 / 1.6 =
// 0.625 to 0.5. The signs differ, so the adjusted length stays 1 and the centre offset is 0. The
// second case needs 1.5 of 4 and is left as it is, giving length 5.5 and centre offset 0.75.
TEST(TileCapProcessorTest, OffsetsByModeScaledDownWhenTheyExceedTheLength) {
    struct Case {
        float length;
        TileCapMode start, end;
        float startLength, endLength;
        float startOffset, endOffset;
        bool reduced;
    };
    const Case cases[] = {
        {1, TileCapMode::Extend, TileCapMode::Inset, 0.8f, 0.8f, 0.5f, -0.5f, true},  // by 0.625
        {4, TileCapMode::Extend, TileCapMode::Extend, 1, 0.5f, 1, 0.5f, false},
        {4, TileCapMode::Inset, TileCapMode::None, 1, 3, -1, 0, false},
        {4, TileCapMode::Auto, TileCapMode::Extend, 1, -2, 0, 0, false},  // Auto is not resolved here
        {0, TileCapMode::None, TileCapMode::None, 1, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        engine::testing::LogCapture log;
        TileCapProcessor processor;
        processor.SetLength(c.length).SetCaps(c.start, c.end).SetCapLengths(c.startLength, c.endLength);
        // The log is checked after these getters, so a warning raised while the offsets are being
        // worked out is caught too.
        EXPECT_FLOAT_EQ(processor.GetStartOffset(), c.startOffset);
        EXPECT_FLOAT_EQ(processor.GetEndOffset(), c.endOffset);
        EXPECT_FLOAT_EQ(processor.GetAdjustedLength(), c.length + c.startOffset + c.endOffset);
        EXPECT_FLOAT_EQ(processor.GetCenterOffset(), (c.startOffset + c.endOffset) / 2);
        EXPECT_EQ(
            log.Contains(engine::LogType::Warning,
                         "[TileCapProcessor] Caps exceed available length. Reduced proportionally by 0.62"),
            c.reduced);
        // Matters for the case with an end length of -2: the stored length is clamped to zero, so
        // Extend cannot turn into an inset.
        EXPECT_GE(processor.config().endCapLength, 0);
    }
}

TEST(TileCapProcessorTest, SettersMarkDirtyAgain) {
    TileCapProcessor processor;
    processor.SetLength(10).SetCaps(TileCapMode::Extend, TileCapMode::None).SetCapLengths(2, 0);
    // This read makes the processor work out a result, 10 + 2. If the later SetCaps did not
    // invalidate it, the second read would still give 12 instead of 10 - 2 = 8.
    EXPECT_FLOAT_EQ(processor.GetAdjustedLength(), 12);
    processor.SetCaps(TileCapMode::Inset, TileCapMode::None);
    EXPECT_FLOAT_EQ(processor.GetAdjustedLength(), 8);
}

// Extend keeps the original end point and adds one beyond it, while Inset moves the end point
// itself, so the point count grows only with Extend. With cap lengths 1 and 2 on a path from 0 to
// 10, extending gives -1 and 12, and insetting gives 1 and 8.
TEST(TileCapProcessorTest, ProcessedPositionsMoveOrAddTheEndPoints) {
    const std::vector<Vector3> path{{0, 0, 0}, {0, 5, 0}, {0, 10, 0}};
    struct Case {
        TileCapMode start, end;
        std::vector<Vector3> expected;
    };
    const Case cases[] = {
        {TileCapMode::Extend,
         TileCapMode::Extend,
         {{0, -1, 0}, {0, 0, 0}, {0, 5, 0}, {0, 10, 0}, {0, 12, 0}}},
        {TileCapMode::Inset, TileCapMode::Inset, {{0, 1, 0}, {0, 5, 0}, {0, 8, 0}}},
        {TileCapMode::None, TileCapMode::Extend, {{0, 0, 0}, {0, 5, 0}, {0, 10, 0}, {0, 12, 0}}},
    };
    for (const Case& c : cases) {
        TileCapProcessor processor;
        processor.SetLength(10).SetCaps(c.start, c.end).SetCapLengths(1, 2);
        EXPECT_EQ(processor.GetProcessedPositions(path), c.expected);
    }

    TileCapProcessor processor;
    processor.SetLength(10).SetCaps(TileCapMode::Extend, TileCapMode::Inset).SetCapLengths(1, 2);
    // An empty path stays empty even with Extend. In the two checks after it, Extend still adds
    // its start point, but on top of the first one, and Inset leaves the last point where it was.
    EXPECT_TRUE(processor.GetProcessedPositions({}).empty());
    // One point, or two points closer than 0.001, give no direction to move along.
    EXPECT_EQ(processor.GetProcessedPositions({{1, 1, 1}}), (std::vector<Vector3>{{1, 1, 1}, {1, 1, 1}}));
    EXPECT_EQ(processor.GetProcessedPositions({{0, 0, 0}, {0, 0.0005f, 0}}),
              (std::vector<Vector3>{{0, 0, 0}, {0, 0, 0}, {0, 0.0005f, 0}}));
}

}  // namespace
