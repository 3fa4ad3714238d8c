/*
 * Feeds a stage tracker by hand with stage changes and resolved tiles, and records the show-time
 * and ranking events it raises on the shared hub, in order. The tracker belongs to the fixture,
 * while the tiles and match data come from a running match. That match is held well before its
 * notes, so the events seen come from the calls a test makes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/Gameplay/CVP/CVPStageTracker.h"
#include "match/tests/support/MatchTestScene.h"

using namespace Match;
using namespace Rhythm;

namespace {

using rhythm_test::MakeNote;

// Stage changes and resolved spacebar tiles, and the events they raise.
class CVPStageTrackerTest : public match_test::MatchSceneTest {
protected:
    void SetUp() override {
        MatchSceneTest::SetUp();
        CVPEventSystem& events = CVPEventSystem::Events();
        events.OnStartShowTime += engine::Delegate<>::Owned(this, [this] { raised.push_back("start"); });
        events.OnStopShowTime += engine::Delegate<>::Owned(this, [this] { raised.push_back("stop"); });
        events.OnRankChange += engine::Delegate<const std::vector<RankData>&>::Owned(
            this, [this](const std::vector<RankData>&) { raised.push_back("rank"); });
        // Tile 0 is the spacebar tile and tile 1 an ordinary one. Both are due at 3 s, so at 1 s
        // neither has been played.
        Start({MakeNote(3, 1, "perfect"), MakeNote(3, 2, "short")});
        StepToAudioTime(1);
        // Starting the match may already have raised events; the tests count from an empty list.
        raised.clear();
    }

    // Sets the status first, because the tracker is handed the tile itself and can read its new
    // state from it.
    void Resolve(int32_t index, TileStatus status) {
        const auto tile = context->GetTileContext(index);
        ASSERT_TRUE(tile);
        tile->SetStatus(status);
        tracker.OnTileStatusChange(*tile, matchData().get());
    }

    void Stage(const std::string& value) { tracker.OnMetaChanged("stage", value, matchData().get()); }

    CVPStageTracker tracker;
    std::vector<std::string> raised;
};

// Entering the stage raises nothing, and neither does resolving the short tile. Only the spacebar
// tile starts show time, followed by a ranking. Naming the same stage again adds nothing, and
// leaving it raises the stop.
TEST_F(CVPStageTrackerTest, ShowTimeStartsWithItsFirstResolvedSpacebarTile) {
    Stage("showTime");
    EXPECT_TRUE(raised.empty());
    Resolve(1, TileStatus::End);
    EXPECT_TRUE(raised.empty());
    Resolve(0, TileStatus::End);
    EXPECT_EQ(raised, (std::vector<std::string>{"start", "rank"}));
    Stage("showTime");
    EXPECT_EQ(raised.size(), 2u);
    Stage("verse");
    EXPECT_EQ(raised.back(), "stop");
    EXPECT_FALSE(tracker.IsInShowTime());
}

TEST_F(CVPStageTrackerTest, StageChangesAfterASpacebarTileRefreshTheRanking) {
    struct Case {
        std::vector<std::string> before;
        bool resolve;
        std::string stage;
        std::vector<std::string> events;
    };
    // A spacebar tile resolved earlier makes the next change rank, but only into showTime or
    // performance, not verse. Into showTime the ranking comes before the start, the reverse of the
    // order when the tile resolves inside the stage. The last case leaves showTime with no tile
    // resolved and still gets a stop.
    for (const Case& c : {Case{{}, true, "showTime", {"rank", "start"}}, Case{{}, false, "showTime", {}},
                          Case{{}, true, "performance", {"rank"}}, Case{{}, true, "verse", {}},
                          Case{{"showTime"}, false, "performance", {"stop"}}}) {
        // A fresh tracker per case, so that no stage or resolved tile carries over.
        tracker = CVPStageTracker();
        for (const std::string& stage : c.before)
            Stage(stage);
        if (c.resolve) Resolve(0, TileStatus::Missed);
        // Puts the shared tile back for the next case without telling the tracker.
        context->GetTileContext(0)->SetStatus(TileStatus::None);
        // Drops what the preparation raised, so only the stage change under test is compared.
        raised.clear();
        Stage(c.stage);
        EXPECT_EQ(raised, c.events) << c.stage;
        // Holds in every case: a stage change uses up the remembered spacebar tile, whether or not
        // it ranked.
        EXPECT_FALSE(tracker.HasPerfectTileTappedInCurrentBar());
    }
}

TEST_F(CVPStageTrackerTest, PerformanceStageRanksEverySpacebarOutcome) {
    Stage("performance");
    // A missed spacebar tile refreshes the ranking too, not just one that was hit.
    Resolve(0, TileStatus::Missed);
    EXPECT_EQ(raised, (std::vector<std::string>{"rank"}));
    EXPECT_TRUE(tracker.IsInPerformance());
    // Metadata under another key leaves the stage as it was.
    tracker.OnMetaChanged("speed", "2", matchData().get());
    EXPECT_TRUE(tracker.IsInPerformance());
}

}  // namespace
