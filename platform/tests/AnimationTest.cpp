/*
 * Drives an Animation component frame by frame and checks its clip times, its playing state and
 * the record of calls it keeps. A test builds the component, acts on it, advances the engine with
 * Step and reads the clips back by name. One step is 1/60 s of game time at the normal time scale,
 * so expected times are frame counts divided by 60. Clip state and call record are separate: Play,
 * Stop, Rewind and Sample made by the test appear in the record, while SetTime and SetSpeed do
 * not.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/Effects/Animation.h"
#include "platform/Loop/Time.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"

using engine::Animation;
using engine::GameObject;

namespace {

class AnimationTest : public engine::testing::EngineTest {
protected:
    // The batch stays open until the return, so automatic playing is already off before the
    // component can start a clip by itself and disturb the frame counts. "pop" lasts 15 frames and
    // then ends; "spin" lasts 30 frames and loops.
    static Animation* MakeAnimation() {
        engine::CreationBatch batch;
        auto* animation = GameObject::Create("Score")->AddComponent<Animation>();
        animation->setPlayAutomatically(false);
        animation->AddClip("pop", 0.25f);
        animation->AddClip("spin", 0.5f, true);
        return animation;
    }
};

TEST_F(AnimationTest, ClipStopsAfterItsLengthUnlessLooping) {
    auto* animation = MakeAnimation();
    EXPECT_TRUE(animation->Play("pop"));
    // 14 frames are 0.233 s, just short of the 0.25 s length. The two further steps pass the end,
    // which stops the clip and also puts its time back to 0.
    Step(14);
    EXPECT_TRUE(animation->IsPlaying("pop"));
    EXPECT_NEAR(animation->GetTime("pop"), 14 / 60.0f, 1e-5f);
    Step(2);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->GetTime("pop"), 0);

    animation->Play("spin");
    // 45 frames are 0.75 s, so the 0.5 s loop has wrapped once and stands at 0.25 s.
    Step(45);
    EXPECT_TRUE(animation->IsPlaying("spin"));
    EXPECT_NEAR(animation->GetTime("spin"), 0.25f, 1e-4f);

    engine::Time::setTimeScale(0.5f);  // scaled time
    // At half scale a frame adds 1/120 s: 0.25 + 20/120 is about 0.417, still inside the loop, so
    // no wrap hides a wrong step size.
    Step(20);
    EXPECT_NEAR(animation->GetTime("spin"), 0.25f + 20 / 120.0f, 1e-4f);
}

TEST_F(AnimationTest, PlayStopAndRewindAreRecordedAndActOnTheClips) {
    auto* animation = MakeAnimation();
    // No clip was chosen in the setup, so the first one added is the default that Play() without a
    // name uses.
    EXPECT_EQ(animation->clip(), "pop");
    animation->Play();
    Step(6);
    animation->Play();  // already playing: goes on
    Step(1);
    EXPECT_NEAR(animation->GetTime("pop"), 7 / 60.0f, 1e-5f);

    // Rewind moves the time only; the clip goes on playing from 0. Stop below ends playing as
    // well.
    animation->Rewind();
    EXPECT_EQ(animation->GetTime("pop"), 0);
    EXPECT_TRUE(animation->isPlaying());

    Step(3);
    animation->Stop();
    EXPECT_FALSE(animation->isPlaying());
    animation->Play();  // from the start again
    Step(1);
    EXPECT_NEAR(animation->GetTime("pop"), 1 / 60.0f, 1e-5f);

    animation->Play("spin");  // stops the other clip
    EXPECT_FALSE(animation->IsPlaying("pop"));
    EXPECT_EQ(animation->GetTime("pop"), 0);

    // The second Play() changed nothing in the clip but is still recorded. An argument appears in
    // the entry only when one was passed.
    EXPECT_EQ(animation->calls(),
              (std::vector<std::string>{"Play()", "Play()", "Rewind()", "Stop()", "Play()", "Play(spin)"}));
    animation->ClearCalls();
    EXPECT_TRUE(animation->calls().empty());
}

TEST_F(AnimationTest, CallsKeepOnlyTheLatestAndEachWritesWholeOverAnOlderOne) {
    auto* animation = MakeAnimation();
    // Long entries first, so that shorter ones later land in slots that held more.
    for (std::size_t i = 0; i < Animation::kCallCapacity; ++i)
        animation->Rewind("spin");
    // The record is already full, so these two calls push out the two oldest entries and the size
    // stays at the capacity. The third entry from the end is then still a Rewind.
    animation->Play("pop");
    animation->Stop();

    const auto calls = animation->calls();
    ASSERT_EQ(calls.size(), Animation::kCallCapacity);
    EXPECT_EQ(calls[calls.size() - 3], "Rewind(spin)");
    EXPECT_EQ(calls[calls.size() - 2], "Play(pop)");
    EXPECT_EQ(calls.back(), "Stop()");
}

TEST_F(AnimationTest, UnknownClipIsAWarningAndChangesNothing) {
    auto* animation = MakeAnimation();
    // A clip is already running, so a failed Play that stopped the others before looking up the
    // name would show here.
    animation->Play("spin");
    engine::testing::LogCapture log;
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"missing\""));
    EXPECT_TRUE(animation->IsPlaying("spin"));

    // Without clips there is no default to fall back on, so Play() returns false instead of
    // starting something.
    auto* empty = GameObject::Create("Empty")->AddComponent<Animation>();
    EXPECT_FALSE(empty->Play());
    EXPECT_FALSE(empty->isPlaying());
}

TEST_F(AnimationTest, PlaysItsDefaultClipAutomaticallyWhenEnabled) {
    Animation* animation = nullptr;
    {
        // Enabling waits for the end of this block, so the clips and the chosen default are in
        // place when automatic playing looks for them. "outro" is added second, which shows that
        // setClip decides and not the order of adding.
        engine::CreationBatch batch;
        animation = GameObject::Create("Banner")->AddComponent<Animation>();
        animation->AddClip("intro", 1);
        animation->AddClip("outro", 1);
        animation->setClip("outro");
    }
    EXPECT_TRUE(animation->IsPlaying("outro"));
    EXPECT_TRUE(animation->calls().empty());  // the engine's own play is not a call
}

TEST_F(AnimationTest, ClipsAreAddedReplacedAndLookedUpByName) {
    auto* animation = MakeAnimation();
    animation->AddClip(engine::AnimationClip{"fold", 0.75f, true});
    ASSERT_TRUE(animation->HasClip("fold"));
    const engine::AnimationClip* fold = animation->GetClip("fold");
    ASSERT_NE(fold, nullptr);
    EXPECT_EQ(fold->name, "fold");
    EXPECT_EQ(fold->length, 0.75f);
    EXPECT_TRUE(fold->loop);
    EXPECT_FALSE(animation->HasClip("missing"));
    EXPECT_EQ(animation->GetClip("missing"), nullptr);

    animation->Play("pop");
    // A speed other than 1 is needed here, or the reset made by the replacement could not be seen.
    animation->SetSpeed("pop", 2);
    animation->AddClip(engine::AnimationClip{"pop", -1});  // replaces: stopped, length 0, speed back to 1
    // "pop", "spin" and "fold": replacing by name keeps the count. The negative length was raised
    // to 0.
    EXPECT_EQ(animation->GetClipCount(), 3);
    EXPECT_EQ(animation->GetClip("pop")->length, 0);
    EXPECT_FALSE(animation->IsPlaying("pop"));
    EXPECT_EQ(animation->GetSpeed("pop"), 1);
}

TEST_F(AnimationTest, SpeedScalesHowFarAClipAdvances) {
    // Expected time is startTime + speed * frames / 60, then wrapped or ended. "spin" at -1 from
    // 0.1 goes to 0.1 - 0.2 = -0.1 and wraps to 0.4; at 0.5 from 0.4 it reaches 0.6 and wraps to
    // 0.1. "pop" at 2 for 8 frames gets to 0.267, past 0.25, so it stops at time 0.
    struct Case {
        const char* clip;
        float speed;
        float startTime;
        int frames;
        bool playing;
        float time;
    };
    // pop: 0.25 s, spin: 0.5 s looping.
    const Case cases[] = {
        {"pop", 2, 0, 6, true, 0.2f},          // twice as fast
        {"pop", 2, 0, 8, false, 0},            // ends early and rewinds
        {"pop", 0, 0.1f, 30, true, 0.1f},      // held where it was set
        {"pop", 0, 0.4f, 30, true, 0.4f},      // held even past its end
        {"pop", -1, 0.2f, 6, true, 0.1f},      // runs back
        {"pop", -1, 0.05f, 6, false, 0},       // ends at its start
        {"spin", -1, 0.1f, 12, true, 0.4f},    // wraps back round
        {"spin", 0.5f, 0.4f, 24, true, 0.1f},  // wraps forward
    };
    for (const Case& c : cases) {
        auto* animation = MakeAnimation();
        // Play comes first because speed and time are set on the running clip. A new component for
        // each case keeps speeds from carrying over.
        animation->Play(c.clip);
        EXPECT_TRUE(animation->SetSpeed(c.clip, c.speed));
        EXPECT_TRUE(animation->SetTime(c.clip, c.startTime));
        EXPECT_EQ(animation->GetSpeed(c.clip), c.speed);
        Step(c.frames);
        EXPECT_EQ(animation->IsPlaying(c.clip), c.playing) << c.clip << " at speed " << c.speed;
        EXPECT_NEAR(animation->GetTime(c.clip), c.time, 1e-4f) << c.clip << " at speed " << c.speed;
    }
}

TEST_F(AnimationTest, SampleTakesThePlayingClipsAtTheirTimes) {
    auto* animation = MakeAnimation();
    EXPECT_TRUE(animation->sampled().empty());
    animation->Play("spin");
    animation->SetSpeed("spin", 0);
    EXPECT_TRUE(animation->SetTime("spin", 0.3f));
    EXPECT_TRUE(animation->SetTime("pop", 0.1f));  // not playing: not in the pose
    animation->Sample();
    EXPECT_EQ(animation->sampled(), (std::vector<Animation::SampledClip>{{"spin", 0.3f}}));

    // The second Sample replaces the earlier pose instead of adding to it, so with nothing playing
    // the result is empty.
    animation->Stop();
    animation->Sample();
    EXPECT_TRUE(animation->sampled().empty());
    EXPECT_EQ(animation->calls(), (std::vector<std::string>{"Play(spin)", "Sample()", "Stop()", "Sample()"}));

    EXPECT_FALSE(animation->SetTime("missing", 1));
    EXPECT_FALSE(animation->SetSpeed("missing", 1));
    // An unknown clip reads as speed 0, not as the normal speed of 1, so 0 alone does not tell a
    // held clip from a missing one.
    EXPECT_EQ(animation->GetSpeed("missing"), 0);
}

}  // namespace
