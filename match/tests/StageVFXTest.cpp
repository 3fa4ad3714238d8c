/*
 * Checks the effects of the match stage while real songs run: lane flashes, fireworks, swipe and
 * spacebar bursts, the praise and miss texts, light sweeps and the perfect line marker. Most tests
 * start a short chart, let autoplay, a tap or a direct status change move the tiles on, and
 * compare what the effects did. Lane numbers of flashes gather in the fixture's `flashes`, which
 * tests with several rounds clear for each one. Several checks sit in status or stage handlers of
 * their own, which rely on the effects having reacted to the same event already.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "match/Gameplay/CVP/VFX/CVPHintVFX.h"
#include "match/tests/StageVFXTestScene.h"
#include "platform/Util/Random.h"

using namespace GameSettings;
using namespace Match;
using namespace Rhythm;

namespace {

using namespace stage_vfx_test;

class StageVFXTest : public StageVFXFixture {
protected:
    // Asks for emitting and not playing, because a stopped system still counts as playing while
    // its last particles live.
    static bool Emitting(const engine::Ref<engine::ParticleSystem>& system) { return system->isEmitting(); }

    bool FireworksPlaying() const {
        const CVPVFXController& c = *effects.controller;
        return Emitting(c._fireworkLeft1VFX) && Emitting(c._fireworkRight1VFX) &&
               Emitting(c._fireworkLeft2VFX) && Emitting(c._fireworkRight2VFX);
    }
};

TEST_F(StageVFXTest, BuildsTheStageObjectsOnThePlayfield) {
    ASSERT_TRUE(effects.controller && effects.wowText && effects.wowTextPlayer && effects.perfectZone);
    EXPECT_EQ(effects.root->transform()->parent(), context().tileParent());
    EXPECT_EQ(static_cast<int32_t>(effects.tapLanes.size()), config().laneCount());
    for (size_t i = 0; i < effects.tapLanes.size(); ++i) {
        // Lanes count from 1, so the lane at index 0 serves notes with lane 1.
        EXPECT_EQ(effects.tapLanes[i]->_laneIndex, static_cast<int32_t>(i) + 1);
        EXPECT_FALSE(effects.tapLanes[i]->_meshRenderer->gameObject()->activeSelf()) << "hidden until hit";
    }
    EXPECT_EQ(effects.wowTextPlayer->_wowTexts.size(), 4u);
    EXPECT_EQ(effects.wowText->_vfxPlayer.get(), effects.wowTextPlayer.get());
    ASSERT_TRUE(effects.hintLine);
    EXPECT_EQ(effects.hintLine->transform()->parent(), context().tileParent()) << "in the tiles' space";
    EXPECT_EQ(effects.config, scene->vfxConfig());
}

// A spacebar tile flashes every lane, a regular one its own lane, a long one when held and again at its
// end; every autoplayed hit is perfect.
TEST_F(StageVFXTest, AutoplayFlashesTheHitLanesInThePerfectColour) {
    context().isAutoPlay = true;
    std::vector<engine::Color> colors;
    context().OnTileStatusChange += engine::Delegate<TileContext&>::Owned(this, [&](TileContext& tile) {
        // The colour is read at the moment the tile ends, before the flash fades away.
        if (tile.Status() == TileStatus::End) colors.push_back(FlashColor(tile.note->lane));
    });
    Start({MakeNote(1, 2), MakeNote(2, 1, "perfect"), MakeNote(3, 3, "long", 0.6f), Swipe(4.5f, 4, "up")});
    ASSERT_TRUE(PlayToEnd());
    // Lane 2 for the short tile, 1 to 4 for the spacebar tile, 3 twice for the long tile when held
    // and at its end, and 4 for the swipe.
    EXPECT_EQ(flashes, (std::vector<int32_t>{2, 1, 2, 3, 4, 3, 3, 4}));
    ASSERT_EQ(colors.size(), 4u);
    for (const engine::Color& c : colors) {
        EXPECT_FLOAT_EQ(c.r, Perfect.r);
        EXPECT_FLOAT_EQ(c.b, Perfect.b);
    }
    for (const auto& lane : effects.tapLanes)
        EXPECT_FALSE(lane->_meshRenderer->gameObject()->activeSelf()) << "faded out and hidden";
}

TEST_F(StageVFXTest, ATapFlashesItsLaneInTheGradesColour) {
    struct Case {
        float diff;
        engine::Color color;
    };
    // Timing differences that fall into the three grades, one for each.
    const Case cases[] = {{0.05f, Perfect}, {0.3f, Great}, {0.6f, Cool}};
    std::vector<std::shared_ptr<SongNote>> notes;
    for (int32_t i = 0; i < 3; ++i)
        notes.push_back(MakeNote(2 + 1.5f * static_cast<float>(i), 2));
    Start(notes);
    for (int32_t i = 0; i < 3; ++i) {
        TapAt(i, cases[i].diff);
        // One frame has to pass before the flash colour is read.
        Step();
        const engine::Color shown = FlashColor(2);
        EXPECT_FLOAT_EQ(shown.r, cases[i].color.r) << cases[i].diff;
        EXPECT_FLOAT_EQ(shown.g, cases[i].color.g) << cases[i].diff;
    }
    EXPECT_EQ(flashes, (std::vector<int32_t>{2, 2, 2}));
}

TEST_F(StageVFXTest, FireworksPlayThroughTheLivelyStagesOnly) {
    std::vector<std::pair<std::string, bool>> seen;
    context().OnMetaChanged += engine::Delegate<const std::string&, const std::string&>::Owned(
        this, [&](const std::string& key, const std::string& value) {
            // Read while the stage change is being announced, so the fireworks must have switched
            // by then. The order of the stages covers a start, a stop, a restart, a change between
            // two lively stages and a final stop.
            if (key == "stage") seen.emplace_back(value, FireworksPlaying());
        });
    context().isAutoPlay = true;
    Start({StageNote(1, "showTime"), StageNote(2, "action"), StageNote(3, "performance"),
           StageNote(4, "outro"), StageNote(5, "verse")});
    ASSERT_TRUE(PlayToEnd());
    const std::vector<std::pair<std::string, bool>> expected{
        {"showTime", true}, {"action", false}, {"performance", true}, {"outro", true}, {"verse", false}};
    EXPECT_EQ(seen, expected);
}

TEST_F(StageVFXTest, FinishedSwipeAndSpacebarTilesPlayTheirBursts) {
    struct Case {
        std::shared_ptr<SongNote> note;
        // A pointer to the controller's member, so each case can name the system its note must
        // play.
        engine::Ref<engine::ParticleSystem> CVPVFXController::*burst;
    };
    // The mixed spelling of the directions shows that upper and lower case are treated alike.
    const Case cases[] = {{Swipe(1, 1, "Up"), &CVPVFXController::_swipeUpVFX},
                          {Swipe(1, 2, "down"), &CVPVFXController::_swipeDownVFX},
                          {Swipe(1, 3, "LEFT"), &CVPVFXController::_swipeLeftVFX},
                          {Swipe(1, 4, "right"), &CVPVFXController::_swipeRightVFX},
                          {MakeNote(1, 1, "perfect"), &CVPVFXController::_palmVFX}};
    context().isAutoPlay = true;
    for (const Case& c : cases) {
        bool played = false;
        context().OnTileStatusChange += engine::Delegate<TileContext&>::Owned(this, [&](TileContext& tile) {
            if (tile.Status() == TileStatus::End) played = ((*effects.controller).*c.burst)->isPlaying();
        });
        Start({c.note});
        ASSERT_TRUE(PlayToEnd());
        EXPECT_TRUE(played) << c.note->type << " " << c.note->variant;
        // The handler refers to variables of this round, so it has to go before they do. It would
        // also run again in the next round.
        context().OnTileStatusChange.RemoveAll(this);
    }
}

// With the stage hidden after a miss, the player's miss flashes red and shows the miss text (once for each
// of the two times the engine announces a missed tile); the tiles hidden before their time do neither.
TEST_F(StageVFXTest, OnlyATileMissedAfterItsTimeFlashesRedAndShowsTheMissText) {
    RemoteConfigDocument::FirebaseConfig.gameplay_config.hide_after_miss = true;
    // Without this the match could rewind after the miss instead of playing on.
    context().config()->isAutoRewind = false;
    int32_t missTexts = 0;
    std::vector<int32_t> missedLanes;
    context().OnTileStatusChange += engine::Delegate<TileContext&>::Owned(this, [&](TileContext& tile) {
        if (tile.Status() != TileStatus::Missed) return;
        missedLanes.push_back(tile.note->lane);
        // Stopped once counted, so only a fresh show counts again.
        engine::ParticleSystem& missText = *effects.wowTextPlayer->_missText;
        if (missText.isPlaying()) ++missTexts;
        missText.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    });
    Start({StageNote(2, "verse"), MakeNote(2.5f, 2), MakeNote(3, 3), StageNote(10, "outro")});
    // Four announcements are expected: two for the missed tile in lane 1, and one each for the
    // hidden tiles in lanes 2 and 3. The note at 10 opens another stage and is not among them.
    ASSERT_TRUE(StepUntil([&] { return missedLanes.size() >= 4; }));
    Step();
    // The hidden tiles are missed inside the handling of the player's miss, so their order is not the lanes'.
    std::sort(missedLanes.begin(), missedLanes.end());
    EXPECT_EQ(missedLanes, (std::vector<int32_t>{1, 1, 2, 3}));
    // Both flashes belong to lane 1, so the hidden tiles added none.
    EXPECT_EQ(flashes, (std::vector<int32_t>{1, 1}));
    EXPECT_EQ(missTexts, 2);
    const engine::Color shown = FlashColor(1);
    EXPECT_FLOAT_EQ(shown.r, 1);
    EXPECT_FLOAT_EQ(shown.g, 0);
}

TEST_F(StageVFXTest, NothingFlashesOrShowsATextWhileRewinding) {
    // The first round runs without a rewind and shows that the same status changes do cause
    // effects, so the silence of the second round means something.
    for (const bool rewinding : {false, true}) {
        flashes.clear();
        Start({MakeNote(2, 3), MakeNote(2.2f, 4)});
        ASSERT_TRUE(StepUntil([&] { return context().GetTileContext(1) != nullptr; }));
        // Past the times of both notes, so the second tile can count as a miss that came after its
        // time.
        StepToAudioTime(2.3f);
        if (rewinding) context().RewindToNote(note(0));
        // Confirms the state each round is meant to test before anything is concluded from it.
        ASSERT_EQ(context().GameState() == "GAME_REWIND", rewinding);
        // Both texts are stopped and emptied, so if one plays below it was started by the status
        // change that follows.
        effects.wowTextPlayer->_wowTexts[0]->Stop(true,
                                                  engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        effects.wowTextPlayer->_missText->Stop(true,
                                               engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        // A difference of 0 is a perfect hit, which is graded when the tile ends and plays the
        // first praise text.
        context().GetTileContext(0)->stTouchDiff = 0;
        context().GetTileContext(0)->SetStatus(TileStatus::End);
        EXPECT_EQ(effects.wowTextPlayer->_wowTexts[0]->isPlaying(), !rewinding);
        context().GetTileContext(1)->SetStatus(TileStatus::Missed);
        EXPECT_EQ(effects.wowTextPlayer->_missText->isPlaying(), !rewinding);
        const std::vector<int32_t> expected = rewinding ? std::vector<int32_t>{} : std::vector<int32_t>{3, 4};
        EXPECT_EQ(flashes, expected) << rewinding;
        // Ends the song so the next round can start its own.
        context().StopGame();
    }
}

// Short tiles flash at their end only, long ones also when held; a touch outside every window (no grade), a
// swipe status and a reset to the start flash nothing, and the reset hides a running flash.
TEST_F(StageVFXTest, EachStatusFlashesTheLaneAsTheTileKindAsks) {
    struct Case {
        const char* type;
        TileStatus status;
        float diff;
        bool flashes;
    };
    // The difference of 1e5 lies outside every grade window, so even a finished tile stays dark.
    const Case cases[] = {{"short", TileStatus::Touching, 0, false}, {"long", TileStatus::Touching, 0, true},
                          {"short", TileStatus::Swipe, 0, false},    {"short", TileStatus::End, 0, true},
                          {"long", TileStatus::End, 0, true},        {"short", TileStatus::End, 1e5f, false}};
    for (const Case& c : cases) {
        flashes.clear();
        // Only the long type gets a length, as the other types are single hits.
        Start({MakeNote(2, 3, c.type, std::string(c.type) == "long" ? 0.6f : 0)});
        ASSERT_TRUE(StepUntil([&] { return context().GetTileContext(0) != nullptr; }));
        // Held here: a finished tile may leave the live map while its change is handled.
        const std::shared_ptr<TileContext> tile = context().GetTileContext(0);
        tile->stTouchDiff = c.diff;
        tile->SetStatus(c.status);
        const std::vector<int32_t> expected = c.flashes ? std::vector<int32_t>{3} : std::vector<int32_t>{};
        EXPECT_EQ(flashes, expected) << c.type << " " << static_cast<int>(c.status) << " " << c.diff;
        // Going back to the start state must also hide a flash that is still fading.
        tile->SetStatus(TileStatus::None);
        EXPECT_FALSE(effects.tapLanes[2]->_meshRenderer->gameObject()->activeSelf())
            << "reset hides the flash";
        context().StopGame();
    }
}

TEST_F(StageVFXTest, ARollOfAHundredPlaysItsLightSweepOrNothing) {
    const CVPVFXController& c = *effects.controller;
    engine::ParticleSystem* const sweeps[] = {c._lightDownVFX.get(), c._lightUpVFX.get(),
                                              c._lightLeftToRightVFX.get(), c._vfxFlash.get()};
    // The lowest roll of each band, highest band first; below the last nothing plays.
    const int32_t lowest[] = {96, 91, 86, 81};
    bool seen[5] = {};
    for (int i = 0; i < 500; ++i) {
        // Looks ahead at the next roll and then puts the random state back, so `PlayRandomVFX`
        // draws the same number and the expected sweep is known.
        const engine::Random::State before = engine::Random::state();
        const int32_t roll = engine::Random::Range(0, 100);
        engine::Random::setState(before);
        effects.controller->PlayRandomVFX();
        size_t band = 0;
        // Finds the first band whose lowest roll is reached. A roll of 88 is below 96 and 91 but
        // not below 86, so band 2 plays the sweep from left to right, while 80 ends at band 4,
        // where nothing plays.
        while (band < 4 && roll < lowest[band])
            ++band;
        seen[band] = true;
        for (size_t s = 0; s < 4; ++s) {
            EXPECT_EQ(sweeps[s]->isPlaying(), s == band) << "roll " << roll << " sweep " << s;
            // Stopped after each check, or a sweep from an earlier roll would still be playing in
            // the next one.
            sweeps[s]->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        }
    }
    // Makes sure the rolls reached all five outcomes, so no band passes untested. The top band is
    // the rarest with 4 rolls in 100, which 500 tries cover comfortably.
    for (const bool band : seen)
        EXPECT_TRUE(band);
}

TEST_F(StageVFXTest, PerfectZoneSitsOnThePerfectLineOfThePlayfield) {
    // The default line at a quarter of the 19.2 high playfield.
    EXPECT_NEAR(effects.perfectZone->transform()->localPosition().y, -4.8f, 1e-5f);
    // The marker must agree with the line the match itself uses, and not just with a fixed number.
    EXPECT_NEAR(effects.perfectZone->transform()->localPosition().y, config().currentPerfectY(), 1e-5f);
}

}  // namespace
