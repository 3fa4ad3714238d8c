/*
 * Exercises scoring a tile, the score event and typed access to the match data stored in a
 * context. Init gives a match its context; score changes reach the context's subscribers only for
 * a match that has one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/RhythmMatch.h"

using namespace Rhythm;

namespace {

TEST(RhythmMatchTest, ScoresOnlyCloseTouches) {
    struct Case {
        TileStatus status;
        float stTouchDiff;
        int32_t score;
    };
    RhythmContext context;
    // The limit is on the size of the difference and includes 0.1: both -0.1 and 0.1 earn 10,
    // while 0.11 earns nothing. The End case has a difference of 0, so its status alone denies the
    // score.
    for (const Case& c : {Case{TileStatus::Touching, -0.1f, 10}, Case{TileStatus::Touching, 0.1f, 10},
                          Case{TileStatus::Touching, 0.11f, 0}, Case{TileStatus::End, 0, 0}}) {
        RhythmMatch match;
        match.Init(&context);
        TileContext tile(0, std::make_shared<SongNote>(), nullptr);
        tile.SetStatus(c.status);
        tile.stTouchDiff = c.stTouchDiff;
        match.CalculateScore(tile);
        EXPECT_EQ(match.score(), c.score) << c.stTouchDiff;
    }
}

TEST(RhythmMatchTest, RaisesScoreChangesOnlyWithAContext) {
    RhythmContext context;
    std::vector<int32_t> raised;
    context.OnGameScoreChange +=
        engine::Delegate<int32_t>::Owned(&raised, [&](int32_t s) { raised.push_back(s); });
    RhythmMatch loose;
    loose.AddScore(5);
    RhythmMatch match;
    match.Init(&context);
    match.AddScore(5);
    match.SetScore(40);
    match.Reset();
    // The single 5 comes from match, since loose has no context to report to. Reset reports its
    // return to 0 like any other change.
    EXPECT_EQ(raised, (std::vector<int32_t>{5, 40, 0}));
}

class OtherMatch : public RhythmMatch {};

TEST(RhythmMatchTest, MatchDataOfAnotherTypeIsAnInvalidCast) {
    RhythmContext context;
    // Absent match data gives null; only data of the wrong type throws.
    EXPECT_EQ(context.GetMatchData<OtherMatch>(), nullptr);
    context.matchData = std::make_shared<RhythmMatch>();
    EXPECT_EQ(context.GetMatchData<RhythmMatch>(), context.matchData);
    EXPECT_THROW(context.GetMatchData<OtherMatch>(), engine::InvalidCastException);
    EXPECT_EQ(context.GetGameConfig<RhythmConfig>(), context.config());
}

}  // namespace
