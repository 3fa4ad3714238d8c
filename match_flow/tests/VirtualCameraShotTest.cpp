/*
 * Tests the camera shots from the bottom up: the switcher that maps ids to cameras, the sequence
 * that plays tweeners, intervals and callbacks on it, and the dolly, animation and flash-cut
 * cameras. A shot activates its camera at once, rests for its delay, then plays and holds for its
 * duration before the next one starts. Many tests stop one frame before a change and then step
 * once, which pins the exact frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "match_flow/VirtualCamera/VCamSequence.h"
#include "match_flow/VirtualCamera/VCamTweener.h"
#include "match_flow/VirtualCamera/VirtualCameraAnimation.h"
#include "match_flow/VirtualCamera/VirtualCameraDollySpline.h"
#include "match_flow/VirtualCamera/VirtualCameraFlashCut.h"
#include "match_flow/VirtualCamera/VirtualCameraNormal.h"
#include "match_flow/tests/CameraRig.h"
#include "platform/Async/Waits.h"
#include "platform/Effects/Animation.h"
#include "platform/Splines/SplineContainer.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "view_framework/Audio2/Channel/ObjectDisposedException.h"

using MatchFlow::VCamSequence;
using MatchFlow::VCamTweener;
using MatchFlow::VirtualCameraNormal;
using MatchFlow::VirtualCameraPlayType;

namespace {

class VirtualCameraShotTest : public engine::testing::EngineTest {
protected:
    // The rig is left open here, so each test can add cameras of its own and must then call End
    // itself before using the switcher.
    void SetUp() override {
        EngineTest::SetUp();
        rig.Begin();
        a = rig.Add<VirtualCameraNormal>("A");
        b = rig.Add<VirtualCameraNormal>("B");
    }

    std::shared_ptr<VCamSequence> AThenB() {
        auto sequence = VCamSequence::Create(rig.switcher);
        // A rests 0.5 s and holds 2 s at speed 1.5, so B goes live after 2.5 s. B has a duration
        // of 0 and does not hold the sequence up.
        sequence->Append(VCamTweener::Do("A", 2, 1.5f, 0.5f)).Append(VCamTweener::Do("B", 0, 1, 0));
        return sequence;
    }

    CameraRig rig;
    VirtualCameraNormal* a = nullptr;
    VirtualCameraNormal* b = nullptr;
};

TEST_F(VirtualCameraShotTest, TheSwitcherMapsIdsOnceAndStartsWithEveryCameraInactive) {
    engine::testing::LogCapture logs;
    auto* unnamed = rig.Add<VirtualCameraNormal>("Unnamed");
    // The ids are changed before End, because the switcher reads them while the rig is being
    // closed.
    unnamed->VCamId.clear();
    auto* twin = rig.Add<VirtualCameraNormal>("Twin");
    twin->VCamId = "A";
    rig.End();

    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "vCamId is empty: Unnamed"));
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "vCamId already exists: A"));
    // The first camera registered under an id keeps it; the twin cannot be reached by id.
    EXPECT_EQ(rig.switcher->GetVCamById("A"), a);
    // A taken id still hands the second camera the brain.
    EXPECT_EQ(twin->CameraBrain.get(), rig.brain);
    EXPECT_FALSE(unnamed->CameraBrain);
    for (auto* camera : {a, b, unnamed, twin})
        EXPECT_FALSE(camera->gameObject()->activeSelf()) << camera->gameObject()->name();
    EXPECT_FALSE(rig.switcher->HasVCamId(""));
}

TEST_F(VirtualCameraShotTest, ASwitchActivatesOneCameraAndAnIdOfAnotherCaseIsNotFound) {
    rig.End();
    engine::testing::LogCapture logs;
    EXPECT_EQ(rig.switcher->SwitchVCam("A"), a);
    // Ids are compared with their case. A failed switch returns null, logs an error and leaves the
    // current camera on, as the check of A shows.
    EXPECT_EQ(rig.switcher->SwitchVCam("b"), nullptr);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "could not find vCamId: b"));
    EXPECT_EQ(rig.inUse(), "A");
    EXPECT_EQ(rig.switcher->SwitchVCam("B"), b);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(b->gameObject()->activeSelf());
    // The switcher changes the active objects at once, while the brain is only asked for its live
    // camera after a frame.
    Step();
    EXPECT_EQ(rig.brain->ActiveVirtualCamera(), b->_vCam.get());
}

TEST_F(VirtualCameraShotTest, AShotRestsForItsDelayAndTheNextGoesLiveAfterItsDuration) {
    rig.End();
    auto sequence = AThenB();
    // The start of the sequence runs inside this call, so A is on before any frame is stepped,
    // though it does not move yet.
    engine::Task<void> playing = sequence->PlayAsync();
    EXPECT_EQ(rig.inUse(), "A");
    EXPECT_FALSE(a->IsPlaying);
    EXPECT_EQ(sequence->CurrentTweenerIndexPlay(), 0);

    Step(Frames(0.5f) - 1);
    EXPECT_FALSE(a->IsPlaying);
    Step();
    EXPECT_TRUE(a->IsPlaying);
    EXPECT_FLOAT_EQ(a->SpeedMultiplier, 1.5f);

    Step(Frames(2) - 1);
    EXPECT_EQ(rig.inUse(), "A");
    EXPECT_FALSE(playing.IsCompleted());
    Step();
    EXPECT_EQ(rig.inUse(), "B");
    // B holds for nothing: the sequence ends as B starts moving.
    EXPECT_TRUE(b->IsPlaying);
    EXPECT_TRUE(playing.IsCompleted());
    EXPECT_FALSE(a->IsPlaying);
}

TEST_F(VirtualCameraShotTest, AKillDuringTheDelayStopsTheShotAndStartsNoOther) {
    rig.End();
    auto sequence = AThenB();
    engine::Task<void> playing = sequence->PlayAsync();
    // Half of the 0.5 s delay has passed, so A is on but has not begun to play.
    Step(Frames(0.25f));
    sequence->Kill();
    // A second Kill must be harmless.
    sequence->Kill();
    Step(Frames(3));
    EXPECT_FALSE(a->IsPlaying);
    EXPECT_EQ(rig.inUse(), "A");
    EXPECT_FALSE(b->gameObject()->activeSelf());
    // The awaiting side sees a normal end, neither an exception nor a cancellation.
    EXPECT_TRUE(playing.IsCompletedSuccessfully());
    EXPECT_TRUE(sequence->IsKilled());
    // After a Kill the sequence takes no further steps and cannot be started again; both attempts
    // throw.
    EXPECT_THROW(sequence->AppendInterval(1), Keltonar::Vantrel::Audio::ObjectDisposedException);
    EXPECT_THROW(sequence->Play(), Keltonar::Vantrel::Audio::ObjectDisposedException);
}

TEST_F(VirtualCameraShotTest, AnIntervalHoldsTheFirstCameraLongerAndCallbacksRunInOrder) {
    rig.End();
    // Stays 0 if the callback never runs, becomes 1 if it runs while A is still on and -1 if it
    // comes too late.
    int called = 0;
    auto sequence = VCamSequence::Create(rig.switcher);
    // The shot's 1 s and the interval's 1 s add up, so B follows after 2 s. The four entries have
    // the indices 0 to 3, and B, as the last, is index 3.
    sequence->Append(VCamTweener::Do("A", 1, 1, 0))
        .AppendInterval(1)
        .AppendCallback([&] { called = rig.inUse() == "A" ? 1 : -1; })
        .Append(VCamTweener::Do("B", 0, 1, 0));
    sequence->Play();
    Step(Frames(2) - 1);
    EXPECT_EQ(rig.inUse(), "A");
    EXPECT_TRUE(a->IsPlaying);
    Step();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(rig.inUse(), "B");
    EXPECT_EQ(sequence->CurrentTweenerIndexPlay(), 3);
}

TEST_F(VirtualCameraShotTest, ASequenceThatIsNotSharedPlaysWhileItsOwnerKeepsIt) {
    rig.End();
    // Lives on the stack, so playing must not depend on a shared pointer to the sequence. It has
    // to outlive its playback, which ends within this scope.
    VCamSequence sequence(rig.switcher);
    sequence.Append(VCamTweener::Do("A", 0.5f, 1, 0)).Append(VCamTweener::Do("B", 0, 1, 0));
    engine::Task<void> playing = sequence.PlayAsync();
    Step(Frames(0.5f));
    EXPECT_EQ(rig.inUse(), "B");
    EXPECT_TRUE(playing.IsCompletedSuccessfully());
}

TEST_F(VirtualCameraShotTest, TheSameCameraTwiceIsNotActivatedAgainButIsResetAndPlayed) {
    auto* dolly = rig.Add<MatchFlow::VirtualCameraDollySpline>("Dolly");
    auto* track = engine::GameObject::Create("Track")->AddComponent<engine::SplineContainer>();
    dolly->_dolly = dolly->gameObject()->AddComponent<engine::SplineDolly>();
    dolly->_dolly->Track = track;
    rig.End();
    int activations = 0;
    rig.brain->OnCameraActivated +=
        engine::Delegate<const engine::CameraActivation&>::Lambda([&](const auto&) { ++activations; });

    auto sequence = VCamSequence::Create(rig.switcher);
    // Both shots name the same camera, so the brain sees a single activation, yet the second shot
    // still has to reset and play it.
    sequence->Append(VCamTweener::Do("Dolly", 1, 1, 0)).Append(VCamTweener::Do("Dolly", 1, 1, 0));
    sequence->Play();
    Step(Frames(1) - 1);
    EXPECT_GT(dolly->_dolly->CameraPosition(), 0.0f);
    Step();
    // The second shot put the dolly back at the start.
    EXPECT_FLOAT_EQ(dolly->_dolly->CameraPosition(), 0.0f);
    Step(Frames(0.5f));
    EXPECT_GT(dolly->_dolly->CameraPosition(), 0.0f);
    EXPECT_EQ(activations, 1);
}

TEST_F(VirtualCameraShotTest, ADollyRunsOnceAtItsSpeedAndStopsOnPauseButNotOnDeactivation) {
    auto* dolly = rig.Add<MatchFlow::VirtualCameraDollySpline>("Dolly");
    dolly->_dolly = dolly->gameObject()->AddComponent<engine::SplineDolly>();
    rig.End();
    dolly->Activate(true);
    dolly->Play(VirtualCameraPlayType::Restart);
    // Resuming a run that is already going must not start another beside it; two runs would carry
    // the dolly twice as far.
    dolly->Play(VirtualCameraPlayType::Resume);
    dolly->SetSpeedMultiplier(2);
    // Played between frames, the run starts moving in the first.
    Step(60);
    // 60 frames bring the dolly to 0.08, so it covers 0.04 in 30 frames at double speed. The next
    // 30 frames take it to 0.12 although the camera is inactive, and after the pause it stays
    // there.
    EXPECT_NEAR(dolly->_dolly->CameraPosition(), 0.04f * 2, 1e-5f);
    dolly->Activate(false);
    Step(30);
    EXPECT_NEAR(dolly->_dolly->CameraPosition(), 0.04f * 3, 1e-5f);
    dolly->Pause();
    Step(30);
    EXPECT_NEAR(dolly->_dolly->CameraPosition(), 0.04f * 3, 1e-5f);
    // Resetting returns the speed multiplier to 1 as well as the position to 0.
    dolly->Reset();
    EXPECT_FLOAT_EQ(dolly->_dolly->CameraPosition(), 0.0f);
    EXPECT_FLOAT_EQ(dolly->SpeedMultiplier, 1.0f);
}

TEST_F(VirtualCameraShotTest, AnAnimationCameraRestartsItsClipAndKeepsItsSpeedOnResume) {
    auto* animated = rig.Add<MatchFlow::VirtualCameraAnimation>("Animated");
    auto* animation = animated->gameObject()->AddComponent<engine::Animation>();
    animation->AddClip("Orbit", 4);
    // Emptied so that OnValidate has to find the Animation component on the camera's own object.
    animated->_animation = nullptr;
    animated->OnValidate();
    rig.End();
    ASSERT_EQ(animated->_animation.get(), animation);
    EXPECT_FALSE(animation->playAutomatically());

    animated->Activate(true);
    animated->SetSpeedMultiplier(3);
    // The multiplier was set before playing. Resume has to hand it on to the clip and keep it,
    // unlike Restart further down.
    animated->Play(VirtualCameraPlayType::Resume);
    EXPECT_FLOAT_EQ(animation->GetSpeed("Orbit"), 3.0f);
    Step(30);
    EXPECT_GT(animation->GetTime("Orbit"), 1.0f);
    // A change during play reaches the clip at once, without another Play.
    animated->SetSpeedMultiplier(0.5f);
    EXPECT_FLOAT_EQ(animation->GetSpeed("Orbit"), 0.5f);

    // Restart drops the multiplier of 0.5 left from above and rewinds the clip to 0.
    animated->Play(VirtualCameraPlayType::Restart);
    EXPECT_FLOAT_EQ(animated->SpeedMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(animation->GetSpeed("Orbit"), 1.0f);
    EXPECT_FLOAT_EQ(animation->GetTime("Orbit"), 0.0f);
    EXPECT_TRUE(animation->IsPlaying("Orbit"));
    animated->Pause();
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FALSE(animated->IsPlaying);
}

TEST_F(VirtualCameraShotTest, AFlashCutShowsItsFirstCameraAtOnceAndEachForDurationTimesMultiplier) {
    auto* group = rig.Add<MatchFlow::VirtualCameraFlashCut>("Flash");
    MatchFlow::VirtualCameraBase* cuts[3];
    for (int i = 0; i < 3; ++i) {
        cuts[i] = rig.Add<VirtualCameraNormal>("Cut" + std::to_string(i), false);
        // The order of this list is the order of the cuts.
        group->_vCams.emplace_back(cuts[i]);
    }
    // Assigned before End, since closing the rig is when the group passes its blend table and the
    // brain on to its cuts.
    group->BlenderSettings = std::make_shared<engine::CameraBlenderSettings>();
    rig.End();
    EXPECT_EQ(cuts[2]->BlenderSettings, group->BlenderSettings);
    EXPECT_EQ(cuts[2]->CameraBrain.get(), rig.brain);

    // Joins the ids of all active cuts, so two cuts active together would read "Cut0Cut1" and fail
    // the comparison.
    auto active = [&] {
        std::string shown;
        for (auto* cut : cuts)
            if (cut->gameObject()->activeSelf()) shown += cut->VCamId;
        return shown;
    };
    // Activating the group is enough to show the first cut; Play is not needed for that.
    rig.switcher->SwitchVCam("Flash");
    EXPECT_EQ(active(), "Cut0");
    // For a flash-cut the multiplier stretches time: with 2, each cut stays for 2 s, so the
    // changes come after 2 s and 4 s.
    group->SetSpeedMultiplier(2);
    group->Play(VirtualCameraPlayType::Resume);
    Step(Frames(2) - 1);
    EXPECT_EQ(active(), "Cut0");
    Step();
    EXPECT_EQ(active(), "Cut1");
    Step(Frames(2));
    EXPECT_EQ(active(), "Cut2");
    // The run does not wrap around; the last cut stays on.
    Step(Frames(4));
    EXPECT_EQ(active(), "Cut2");
}

TEST_F(VirtualCameraShotTest, TheBlendIntoACameraCompletesWhenTheBrainStopsBlending) {
    rig.End();
    rig.brain->DefaultBlend = {engine::CameraBlendDefinition::Style::Linear, 0.5f};
    rig.switcher->SwitchVCam("A");
    Step(2);
    EXPECT_TRUE(a->isBlendingCompleted());
    // The table has no entries, so the blend into B still takes the default 0.5 s. It serves to
    // show that the brain takes over the table of the camera going live.
    auto table = std::make_shared<engine::CameraBlenderSettings>();
    b->BlenderSettings = table;
    // Switched inside a frame, as shots switch, the brain takes the blend up in that frame.
    auto switchInFrame = [&]() -> engine::Task<void> {
        co_await engine::NextFrame();
        rig.switcher->SwitchVCam("B");
    };
    // The task runs on by itself and switches during the step below. The lambda has to be a named
    // local, because the coroutine reaches its captures through the lambda object after it
    // resumes.
    switchInFrame().Forget();
    Step();
    EXPECT_EQ(rig.brain->CustomBlends, table);
    EXPECT_TRUE(rig.brain->IsBlending());
    // The blend began in the step before, yet after these frames it does not count as completed;
    // that takes the single step that follows.
    Step(Frames(0.5f));
    EXPECT_FALSE(b->isBlendingCompleted());
    Step();
    EXPECT_TRUE(b->isBlendingCompleted());
}

}  // namespace
