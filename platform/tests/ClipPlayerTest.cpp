/*
 * Checks how ClipPlayer blends, times and recycles its clip states and when it raises animation
 * events. Play returns a shared state that the player advances at each Step, while the player
 * itself drops states that have faded out. Frames last 1/60 s, so the step counts translate
 * directly into clip times and weights. The last test changes the set of players from inside an
 * event, while a step is under way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/World.h"
#include "platform/Effects/ClipPlayer.h"
#include "platform/tests/support/EngineTest.h"

using engine::AnimationClip;
using engine::ClipPlayer;
using engine::GameObject;

namespace {

class ClipPlayerTest : public engine::testing::EngineTest {
protected:
    static ClipPlayer* MakePlayer() {
        engine::CreationBatch batch;
        return GameObject::Create("Dancer")->AddComponent<ClipPlayer>();
    }
    // A one-second loop with an event at its middle; the wave below lasts two seconds, does not
    // loop and has no events.
    const AnimationClip _walk{"walk", 1.0f, true, {{0.5f, "Step"}}};
    const AnimationClip _wave{"wave", 2.0f, false, {}};
};

TEST_F(ClipPlayerTest, CrossFadeMovesWeightAtFixedSpeedAndDropsTheFadedClip) {
    auto* player = MakePlayer();
    const auto walk = player->Play(_walk, 0.25f);
    EXPECT_EQ(walk->Weight(), 1.0f);  // nothing to blend from

    // A 0.25 s fade moves the weight by 4 per second: 0.4 after 6 frames and complete after 15,
    // when the walk is dropped.
    const auto wave = player->Play(_wave, 0.25f);
    EXPECT_EQ(player->CurrentState(), wave);
    Step(6);  // 0.1 s at 60 fps
    EXPECT_NEAR(wave->Weight(), 0.4f, 1e-4f);
    EXPECT_NEAR(walk->Weight(), 0.6f, 1e-4f);
    ASSERT_EQ(player->states().size(), 2u);
    Step(9);
    EXPECT_EQ(wave->Weight(), 1.0f);
    EXPECT_EQ(player->states().size(), 1u);
    EXPECT_EQ(player->GetState("walk"), nullptr);
}

// A faded clip's state is reused for the next new clip only when nobody holds it; either way the new clip
// starts as a fresh state would.
TEST_F(ClipPlayerTest, AClipPlayedAnewStartsFreshWhetherOrNotItsStateIsReused) {
    const AnimationClip spin{"spin", 3.0f, true, {}};
    for (const bool held : {false, true}) {
        auto* player = MakePlayer();
        std::shared_ptr<engine::ClipPlaybackState> walk = player->Play(_walk, 0);
        // A speed other than the default shows whether a reused state was really reset.
        walk->SetSpeed(2);
        // Kept only to compare addresses; the state it points to may since have been reused.
        const engine::ClipPlaybackState* walkAddress = walk.get();
        // Letting go here leaves the player as the only owner, which is what permits reuse.
        if (!held) walk.reset();
        player->Play(_wave, 0);
        Step(30);
        ASSERT_EQ(player->GetState("walk"), nullptr);

        const auto state = player->Play(spin, 0.5f);
        EXPECT_EQ(state.get() == walkAddress, !held);
        EXPECT_EQ(state->clip().name, "spin");
        EXPECT_EQ(state->length(), 3.0f);
        EXPECT_EQ(state->Time(), 0.0f);
        EXPECT_EQ(state->Speed(), 1.0f);
        EXPECT_EQ(state->Weight(), 0.0f);
        EXPECT_EQ(state->TargetWeight(), 1.0f);
        if (held) {
            // The holder still sees the walk as it was dropped.
            EXPECT_EQ(walk->clip().name, "walk");
            EXPECT_EQ(walk->Speed(), 2.0f);
        }
    }
}

TEST_F(ClipPlayerTest, StateTimeRunsAtItsSpeedAndLoopsWrap) {
    auto* player = MakePlayer();
    const auto wave = player->Play(_wave, 0);
    wave->SetTime(1.5f);
    wave->SetSpeed(0.5f);
    EXPECT_EQ(wave->Speed(), 0.5f);
    // One second at half speed adds 0.5 to the time, so 1.5 becomes 2.0 and then 2.5, beyond the
    // clip's length of 2.
    Step(60);
    EXPECT_NEAR(wave->Time(), 2.0f, 1e-4f);
    Step(60);
    EXPECT_NEAR(wave->Time(), 2.5f, 1e-4f);  // runs on past the end, holding the last pose

    const auto walk = player->Play(_walk, 0);
    walk->SetTime(0.9f);
    // Twelve frames add 0.2 s: 0.9 becomes 1.1, which wraps to 0.1.
    Step(12);
    EXPECT_NEAR(walk->Time(), 0.1f, 1e-4f);
    EXPECT_EQ(walk->length(), 1.0f);
}

TEST_F(ClipPlayerTest, ReplayingAHeldClipKeepsItsState) {
    auto* player = MakePlayer();
    const auto walk = player->Play(_walk, 0);
    walk->SetTime(0.3f);
    player->Play(_wave, 0.5f);
    Step(6);
    // The walk is still fading, at weight 0.8 after 0.1 s of a 0.5 s fade, so Play picks up that
    // state and its weight instead of starting again from 0.
    const auto again = player->Play(_walk, 0.5f);
    EXPECT_EQ(again, walk);
    EXPECT_LT(again->Weight(), 1.0f);
    EXPECT_GT(again->Weight(), 0.0f);
}

TEST_F(ClipPlayerTest, EventsFireOnceEachTimeTheCurrentClipPassesThem) {
    auto* player = MakePlayer();
    std::vector<std::string> fired;
    player->OnAnimationEvent += engine::Delegate<const engine::AnimationEvent&>::Lambda(
        [&](const engine::AnimationEvent& event) { fired.push_back(event.functionName); });
    player->Play(_walk, 0);
    // 29 frames reach 0.483 s, just short of the event at 0.5 s; two more pass it.
    Step(29);
    EXPECT_TRUE(fired.empty());
    Step(2);
    EXPECT_EQ(fired, std::vector<std::string>{"Step"});
    Step(60);  // one more cycle through the loop
    EXPECT_EQ(fired.size(), 2u);

    // A clip fading out raises nothing.
    player->Play(_wave, 1.0f);
    // During this second the walk would reach its event again, at 2.5 s of total play, but it is
    // no longer the current clip.
    Step(60);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(ClipPlayerTest, PlayersMadeOrDestroyedByAnEventJoinOrLeaveFromTheNextStep) {
    auto* caller = MakePlayer();
    auto* doomed = MakePlayer();
    ClipPlayer* joined = nullptr;
    std::shared_ptr<engine::ClipPlaybackState> joinedState;
    caller->OnAnimationEvent +=
        engine::Delegate<const engine::AnimationEvent&>::Lambda([&](const engine::AnimationEvent&) {
            // The walk loops and raises its event again on later passes; without this check doomed
            // would be destroyed a second time through a dangling pointer.
            if (joined) return;
            engine::World::Instance().DestroyNow(doomed->gameObject());
            joined = MakePlayer();
            joinedState = joined->Play(_walk, 0);
        });
    caller->Play(_walk, 0);
    const auto doomedState = doomed->Play(_walk, 0);
    // The event comes after about 30 frames; the limit of 40 keeps a missing event from looping
    // forever.
    for (int frame = 0; frame < 40 && !joined; ++frame)
        Step();
    ASSERT_NE(joined, nullptr);
    // The shared state outlives its player, so its time can still be read after the destruction.
    const float doomedTime = doomedState->Time();
    // The player made during the step starts at the next one; the destroyed one stops where it was.
    EXPECT_EQ(joinedState->Time(), 0.0f);
    Step(2);
    EXPECT_GT(joinedState->Time(), 0.0f);
    EXPECT_EQ(doomedState->Time(), doomedTime);
}

}  // namespace
