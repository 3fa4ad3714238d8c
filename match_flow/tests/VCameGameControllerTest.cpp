/*
 * Tests the camera director, VCameGameController, which picks the list of shots for the intro,
 * show time, the outro and previews and plays it as a sequence through the switcher. The fixture
 * sets up a stage track, the lists and a rig of still cameras, and the tests steer the director by
 * events, seeks and stepped frames. What they check is the camera in use, the director's current
 * sequence and the log of cameras that went live on the brain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game_settings/VirtualCamera/CameraConfig.h"
#include "game_settings/VirtualCamera/CameraConfigList.h"
#include "game_settings/VirtualCamera/VCamPresetObject.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match/Records/CVPGameData.h"
#include "match_flow/VirtualCamera/VCamPreview.h"
#include "match_flow/VirtualCamera/VCameGameController.h"
#include "match_flow/VirtualCamera/VirtualCameraNormal.h"
#include "match_flow/tests/CameraRig.h"
#include "platform/UI/Animator.h"
#include "platform/Util/Random.h"
#include "platform/tests/support/EngineTest.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/System/MetaLogic.h"

using GameSettings::CameraConfig;
using GameSettings::CameraConfigList;
using MatchFlow::VCameGameController;
using MatchFlow::VirtualCameraNormal;

namespace {

constexpr const char* kInteractive = VCameGameController::kInteractive;
constexpr const char* kPre = VCameGameController::kPreInteractive;

// Makes a list in which all shots share one duration, run at normal speed and have no delay.
std::shared_ptr<CameraConfigList> Shots(std::vector<std::string> ids, float duration = 1,
                                        bool shuffled = false) {
    auto list = std::make_shared<CameraConfigList>();
    list->Shuffled = shuffled;
    for (std::string& id : ids)
        list->CameraConfigs.push_back(CameraConfig{std::move(id), 1, duration, 0});
    return list;
}

// The director over a stage of still cameras, on a song whose stages are action (0 s), show time (10 s)
// and the outro (20 s). Its scene starts on the first stepped frame.
class VCameGameControllerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = std::make_shared<Rhythm::RhythmContext>();
        stage = std::make_shared<Rhythm::MetaLogic>("stage");
        stage->AddNode(0, 0, "action");
        stage->AddNode(10, 1, "showTime");
        stage->AddNode(20, 2, "outro");
        stage->Calculate(30);
        // The track starts in the action stage, so a seek counts as outside show time until
        // AtStage moves it on.
        stage->Update(0);
        context->RegisterMetaLogic(stage);

        data = std::make_shared<Match::CVPGameData>();
        // Three lists of one shot each, so the camera id alone tells which list was taken.
        data->ShowTimeCamera = {Shots({"S0"}), Shots({"S1"}), Shots({"S2"})};
        data->OutroCamera = Shots({"O1", "O2"});

        rig.Begin();
        for (const char* id : {kInteractive, kPre, "I1", "I2", "S0", "S1", "S2", "O1", "O2", "P1", "P2"})
            rig.Add<VirtualCameraNormal>(id);
        auto* animated = rig.Add<VirtualCameraNormal>("Animated");
        // The state is 3 s long, the length a shot on this camera gets when its duration is
        // negative.
        animated->gameObject()->AddComponent<engine::Animator>()->AddState("Sweep", 3);
        director = engine::GameObject::Create("Director")->AddComponent<VCameGameController>(context);
        director->VCamSwitcher = rig.switcher;
        director->_gameData = data;
        // The rig is closed before Init so that the switcher already knows its cameras when the
        // director starts.
        rig.End();
        director->Init();
        // Logs changes as the brain takes them, which also catches cameras that came and went
        // between two checks.
        rig.brain->OnCameraActivated += engine::Delegate<const engine::CameraActivation&>::Lambda(
            [this](const engine::CameraActivation& change) { live.push_back(change.To); });
    }

    // Moves only the track and raises no event, so a test announces show time separately.
    void AtStage(float time) { stage->Update(time); }
    static void ShowTimeStarts() { Match::CVPEventSystem::Events().OnStartShowTime.Invoke(); }
    static void ShowTimeStops() { Match::CVPEventSystem::Events().OnStopShowTime.Invoke(); }

    std::shared_ptr<Rhythm::RhythmContext> context;
    std::shared_ptr<Rhythm::MetaLogic> stage;
    std::shared_ptr<Match::CVPGameData> data;
    CameraRig rig;
    VCameGameController* director = nullptr;
    // The live camera after each change the brain took.
    std::vector<std::string> live;
};

TEST_F(VCameGameControllerTest, TheIntroWaitsForItsListThenEndsOnThePlayCamera) {
    int intros = 0;
    // The delegate is registered under this test as its owner. That allows removal at the end with
    // another lambda, and removal is needed because the event system outlives the local counter
    // captured here.
    Match::CVPEventSystem::Events().OnStartIntro += engine::Delegate<>::Owned(this, [&] { ++intros; });
    // Without an intro list the director announces the intro once, not once per frame, and puts no
    // camera on.
    Step(3);
    EXPECT_EQ(intros, 1);
    EXPECT_EQ(rig.inUse(), "");

    data->IntroCamera = Shots({"I1", "I2"}, 0.5f);
    Step();
    EXPECT_EQ(rig.inUse(), "I1");
    // Two shots of 0.5 s fill exactly this second, after which the play camera takes over.
    Step(Frames(1));
    EXPECT_EQ(rig.inUse(), kInteractive);
    EXPECT_EQ(live, (std::vector<std::string>{"I1", "I2", kInteractive}));
    Match::CVPEventSystem::Events().OnStartIntro -= engine::Delegate<>::Owned(this, [] {});
}

TEST_F(VCameGameControllerTest, ShowTimeAnnouncementsTakeTheListsInTurnAndWrap) {
    Step();
    for (const char* expected : {"S0", "S1", "S2", "S0"}) {
        // Each announcement first returns to the play camera; the list's shot follows within the
        // next second.
        ShowTimeStarts();
        EXPECT_EQ(rig.inUse(), kInteractive);
        Step(Frames(1));
        EXPECT_EQ(rig.inUse(), expected);
    }
    // The index names the list to be taken next: after four announcements over three lists it has
    // gone 1, 2, 0, 1.
    EXPECT_EQ(director->currentCameraConfigListIndex(), 1);
}

TEST_F(VCameGameControllerTest, TheEndOfShowTimeShowsThePreCameraForHalfASecond) {
    Step();
    ShowTimeStarts();
    Step(Frames(1.5f));
    ShowTimeStops();
    EXPECT_EQ(rig.inUse(), kPre);
    EXPECT_EQ(director->currentSequence(), nullptr);
    // Stops one frame short of the half second, so that the single step after it pins the exact
    // frame of the return.
    Step(Frames(0.5f) - 1);
    EXPECT_EQ(rig.inUse(), kPre);
    Step();
    EXPECT_EQ(rig.inUse(), kInteractive);
}

TEST_F(VCameGameControllerTest, ShowTimeSoonAfterTheLastCancelsThePendingReturn) {
    Step();
    ShowTimeStarts();
    Step(Frames(1.5f));
    ShowTimeStops();
    // 0.3 s is less than the half second the return waits, so the return is still pending when the
    // next show time starts.
    Step(Frames(0.3f));
    ShowTimeStarts();
    // Kept for comparison: a return that still fired would come 0.2 s into the new show time and
    // end this sequence.
    const auto sequence = director->currentSequence();
    Step(Frames(1));
    EXPECT_EQ(rig.inUse(), "S1");
    EXPECT_EQ(director->currentSequence(), sequence);
    EXPECT_FALSE(sequence->IsKilled());
    // The play camera appears once after the pre camera, put on by the new show time itself.
    EXPECT_EQ(live, (std::vector<std::string>{kInteractive, "S0", kPre, kInteractive, "S1"}));
}

TEST_F(VCameGameControllerTest, ARewindKeepsShowTimeButCutsToThePlayCameraOutsideIt) {
    data->IntroCamera = Shots({"I1", "I2"}, 1);
    Step();
    EXPECT_EQ(rig.inUse(), "I1");
    context->OnAfterSeek.Invoke(0.0f);
    EXPECT_EQ(rig.inUse(), kInteractive);
    EXPECT_EQ(director->currentSequence(), nullptr);
    // The intro would have lasted 2 s, so 3 s leave room for a leftover shot to appear.
    Step(Frames(3));
    // The intro's later shots never come.
    EXPECT_EQ(live, (std::vector<std::string>{"I1", kInteractive}));

    // The stage track is put inside show time, which runs from 10 s to 20 s. The seek to 11 s
    // stays within it, so the sequence goes on undisturbed.
    AtStage(12);
    ShowTimeStarts();
    Step(Frames(1));
    const auto sequence = director->currentSequence();
    context->OnAfterSeek.Invoke(11.0f);
    EXPECT_EQ(rig.inUse(), "S0");
    EXPECT_EQ(director->currentSequence(), sequence);
}

TEST_F(VCameGameControllerTest, TheOutroKeepsItsCamerasWhenShowTimeEndsAfterIt) {
    Step();
    ShowTimeStarts();
    context->OnMetaChanged.Invoke(std::string("stage"), std::string("showTime"));
    EXPECT_FALSE(director->isInOutro());
    context->OnMetaChanged.Invoke(std::string("stage"), std::string("outro"));
    EXPECT_TRUE(director->isInOutro());
    EXPECT_EQ(rig.inUse(), "O1");
    // The stop event normally brings up the pre camera, but once the outro has begun it must leave
    // the shot alone.
    ShowTimeStops();
    EXPECT_EQ(rig.inUse(), "O1");
    // The two outro shots take 2 s together. Three seconds later the last one is still on, as the
    // outro does not go back to the play camera.
    Step(Frames(5));
    EXPECT_EQ(rig.inUse(), "O2");
}

TEST_F(VCameGameControllerTest, AClipLengthDurationHoldsForTheAnimatorsFirstState) {
    struct Case {
        const char* id;
        float duration;
        float expected;
    };
    // A negative duration becomes the length of the animator's first state, here 3 s. Without an
    // animator, or for an unknown id, it stays at -1, and a positive duration is used as given.
    for (const Case& c :
         {Case{"Animated", -1, 3}, Case{"S0", -1, -1}, Case{"Animated", 2, 2}, Case{"Nope", -1, -1}})
        EXPECT_FLOAT_EQ(director->GetVCamDuration(CameraConfig{c.id, 1, c.duration, 0}), c.expected) << c.id;

    // A negative hold on a camera without an animator moves on as soon as its delay has passed.
    data->IntroCamera = std::make_shared<CameraConfigList>(
        CameraConfigList{{CameraConfig{"Animated", 1, -1, 0}, CameraConfig{"S0", 1, -1, 0.5f}}, false});
    // Animated holds for its 3 s clip. S0 then rests 0.5 s and holds for nothing, so the play
    // camera is back after 3.5 s.
    Step();
    EXPECT_EQ(rig.inUse(), "Animated");
    Step(Frames(3));
    EXPECT_EQ(rig.inUse(), "S0");
    Step(Frames(0.5f));
    EXPECT_EQ(rig.inUse(), kInteractive);
}

TEST_F(VCameGameControllerTest, AShuffledListIsReorderedAnewEachTimeAndKeptAsStored) {
    data->ShowTimeCamera = {Shots({"P1", "P2", "S0", "S1", "S2"}, 1, true)};
    // A copy by value, since the check at the end compares the list in the data with its state
    // before the first shuffle.
    const CameraConfigList stored = *data->ShowTimeCamera[0];
    // A fixed seed gives the same orders on each run of the test.
    engine::Random::InitState(7);
    Step();
    std::vector<std::vector<std::string>> orders;
    for (int round = 0; round < 3; ++round) {
        // Cleared per round, so the log holds the play camera and then the five shots, six entries
        // in all.
        live.clear();
        ShowTimeStarts();
        Step(Frames(6));
        orders.push_back(live);
        ASSERT_EQ(live.size(), 6u);
        EXPECT_EQ(live.front(), kInteractive);
    }
    // Two rounds in a row may draw the same order by chance, so one difference among the three is
    // enough.
    EXPECT_TRUE(orders[0] != orders[1] || orders[1] != orders[2]);
    EXPECT_EQ(*data->ShowTimeCamera[0], stored);
}

TEST_F(VCameGameControllerTest, APreviewPlaysItsPresetAndReturnsToThePlayCameraWhenNotLooping) {
    auto preset = std::make_shared<GameSettings::VCamPresetObject>();
    preset->List = {CameraConfig{"P1", 1, 1, 0}, CameraConfig{"P2", 1, 1, 0}};
    auto* preview = engine::GameObject::Create("Preview")->AddComponent<MatchFlow::VCamPreview>();
    preview->Controller = director;
    preview->Preset = preset;
    preview->Looping = false;
    Step();
    EXPECT_EQ(rig.inUse(), kInteractive);
    // The preview does not begin in the first frame, where the play camera is still on; half a
    // second later its first shot is.
    Step(Frames(0.5f));
    EXPECT_EQ(rig.inUse(), "P1");
    // Both shots last 1 s. With looping off the play camera follows instead of another P1.
    Step(Frames(2));
    EXPECT_EQ(rig.inUse(), kInteractive);
    EXPECT_EQ(live, (std::vector<std::string>{kInteractive, "P1", "P2", kInteractive}));
}

TEST_F(VCameGameControllerTest, DestroyingTheDirectorStopsItsSequence) {
    data->IntroCamera = Shots({"I1", "I2"}, 1);
    Step();
    engine::Object::Destroy(director->gameObject());
    Step(Frames(3));
    EXPECT_EQ(live, (std::vector<std::string>{"I1"}));
    // The event must no longer reach the destroyed director: I1 stays in use, where a live
    // director would have cut to the play camera.
    ShowTimeStarts();
    EXPECT_EQ(rig.inUse(), "I1");
}

}  // namespace
