/*
 * Plays songs on the stage effects scene and checks which judgement text appears. A recorder on
 * the tile status event reads the text player's current effect at each finished or missed tile and
 * then stops it, so the list holds one entry per announcement. Other tests watch the spacebar
 * streak and the show time title.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/tests/StageVFXTestScene.h"
#include "rhythm_engine/Rhythm/Components/CVCText.h"

using namespace GameSettings;
using namespace Match;
using namespace Rhythm;

namespace {

using namespace stage_vfx_test;

// The judgement texts on the real match, autoplayed: every hit is perfect.
class WowTextTest : public StageVFXFixture {
protected:
    // The text shown after each finished or missed tile; empty when that tile showed none.
    std::vector<std::string> PlayAndRecordTexts(const std::vector<std::shared_ptr<SongNote>>& notes) {
        // The delegate below holds this list by reference, so it has to be removed from the event
        // before another song is played.
        std::vector<std::string> texts;
        context().OnTileStatusChange += engine::Delegate<TileContext&>::Owned(this, [&](TileContext& tile) {
            // Other status changes, such as a touch, would add entries that belong to no
            // judgement.
            if (tile.Status() != TileStatus::End && tile.Status() != TileStatus::Missed) return;
            engine::ParticleSystem* shown = effects.wowTextPlayer->currentActivePS();
            texts.push_back(shown && shown->isPlaying() ? NameOf(shown) : "");
            // Stopped once read, so only a fresh show is seen at the next tile.
            if (shown) shown->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        });
        Start(notes);
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(PlayToEnd());
        return texts;
    }
};

TEST_F(WowTextTest, JudgementTextsFollowComboAtSpace) {
    struct Case {
        bool comboAtSpace;
        std::vector<std::string> texts;
    };
    // Regular, spacebar x3 (the streak passes 2 from the second), regular.
    const Case cases[] = {{false, {"Perfect", "Perfect", "Perfect", "Perfect", "Perfect"}},
                          {true, {"", "Perfect", "StreakPerfect", "StreakPerfect", ""}}};
    // With ComboAtSpace off, all five tiles show "Perfect". With it on, the two regular tiles show
    // nothing, and the spacebar ones show "Perfect" at streak 1 and "StreakPerfect" at 2 and 3.
    for (const Case& c : cases) {
        GameConfig::ComboAtSpace = c.comboAtSpace;
        context().isAutoPlay = true;
        const auto texts =
            PlayAndRecordTexts({MakeNote(1, 1), MakeNote(2, 2, "perfect"), MakeNote(3, 2, "perfect"),
                                MakeNote(4, 2, "perfect"), MakeNote(5, 3)});
        EXPECT_EQ(texts, c.texts) << c.comboAtSpace;
        // Drops this round's recorder; left in place, it would write to a list that no longer
        // exists.
        context().OnTileStatusChange.RemoveAll(this);
    }
}

TEST_F(WowTextTest, TheSpacebarStreakIsWrittenIntoTheStreakLabels) {
    context().isAutoPlay = true;
    std::vector<int32_t> streaks;
    CVPEventSystem::Events().OnSpacebarStreakChange +=
        engine::Delegate<int32_t>::Owned(this, [&](int32_t streak) { streaks.push_back(streak); });
    Start({MakeNote(1, 2, "perfect"), MakeNote(2, 2, "perfect"), MakeNote(3, 2, "perfect")});
    ASSERT_TRUE(PlayToEnd());
    CVPEventSystem::Events().OnSpacebarStreakChange.RemoveAll(this);
    // The checks below use the last announced value, which an empty list does not have.
    ASSERT_FALSE(streaks.empty());
    EXPECT_EQ(effects.wowTextPlayer->streak, streaks.back());
    const std::string expected = "x" + std::to_string(streaks.back());
    // Reads the label through its text property, so the check does not depend on which component
    // type the label is.
    EXPECT_EQ(CVCText::GetTextProperty(effects.wowTextPlayer->_streakText.get())
                  ->Get(*effects.wowTextPlayer->_streakText),
              expected);
    EXPECT_EQ(CVCText::GetTextProperty(effects.wowTextPlayer->_wowTextStreakText.get())
                  ->Get(*effects.wowTextPlayer->_wowTextStreakText),
              expected);
}

TEST_F(WowTextTest, ShowTimeStagePlaysTheTitleAndIntroIsRemembered) {
    context().isAutoPlay = true;
    Start({StageNote(1, "intro"), StageNote(2, "showTime")});
    ASSERT_TRUE(StepUntil([&] { return effects.wowTextPlayer->IsShowingShowTime(); }));
    EXPECT_TRUE(effects.wowText->_hasShownTitle);
}

// The engine announces a missed tile twice; each shows the miss text.
TEST_F(WowTextTest, AMissAfterItsTimeShowsTheMissText) {
    // Without autoplay the note is missed. The recorder clears the text after the first
    // announcement, so the second entry comes from a fresh show.
    std::vector<std::string> texts = PlayAndRecordTexts({MakeNote(1, 1)});
    EXPECT_EQ(texts, (std::vector<std::string>{"MissText", "MissText"}));
}

}  // namespace
