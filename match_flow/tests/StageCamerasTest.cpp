/*
 * Builds the whole stage camera rig with StageCameras::Build and lets the director run its intro,
 * show time and outro lists on it. The fixture supplies short lists whose ids must match cameras
 * that Build creates. The tests then step through the song and compare the camera the switcher
 * holds with the one live on the brain, and look at the track behind the orbit camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game_settings/VirtualCamera/CameraConfigList.h"
#include "match/Gameplay/CVP/Events/CVPEventSystem.h"
#include "match/Records/CVPGameData.h"
#include "match_flow/VirtualCamera/StageCameras.h"
#include "match_flow/tests/CameraRig.h"
#include "platform/Core/GameObject.h"
#include "platform/Splines/SplineContainer.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

using GameSettings::CameraConfig;
using GameSettings::CameraConfigList;

namespace {

// The false leaves shuffling off, so the shots come in the order written.
std::shared_ptr<CameraConfigList> List(std::vector<CameraConfig> shots) {
    return std::make_shared<CameraConfigList>(CameraConfigList{std::move(shots), false});
}

// The scene's camera set directed through the bundled presets' shots.
class StageCamerasTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        context = std::make_shared<Rhythm::RhythmContext>();
        data = std::make_shared<Match::CVPGameData>();
        // The wide shot holds for 2 s; the close one rests 0.25 s and then holds 1.5 s, so the
        // intro is over after 3.75 s.
        data->IntroCamera = List({{"vcam_wide", 1, 2, 0}, {"vcam_close", 0.8f, 1.5f, 0.25f}});
        data->ShowTimeCamera = {List({{"vcam_top", 1, 2, 0}})};
        data->OutroCamera = List({{"vcam_orbit", 1, 3, 0}});
        rig = MatchFlow::StageCameras::Build(engine::GameObject::Create("GameCore")->transform(), context,
                                             data);
        rig.director->Init();
    }

    std::shared_ptr<Rhythm::RhythmContext> context;
    std::shared_ptr<Match::CVPGameData> data;
    MatchFlow::StageCameras::Rig rig;
};

TEST_F(StageCamerasTest, EveryCameraThePresetsNameIsOnStageAndMovesAsItsKindDoes) {
    engine::testing::LogCapture logs;
    Step(Frames(2));
    Step();
    EXPECT_EQ(rig.switcher->VCamInUse->VCamId, "vcam_close");
    // Together with the steps above this passes 4.75 s, well beyond the intro's end, so the play
    // camera is in use.
    Step(Frames(2.75f));
    EXPECT_EQ(rig.switcher->VCamInUse->VCamId, "VCam_Interactive");

    Match::CVPEventSystem::Events().OnStartShowTime.Invoke();
    Step(Frames(1.25f));
    // The flash-cut cycles its sub-cameras on the brain while the switcher keeps the group.
    EXPECT_EQ(rig.switcher->VCamInUse->VCamId, "vcam_top");
    EXPECT_EQ(rig.brain->ActiveVirtualCamera()->gameObject()->name(), "vcam_top_0");
    Step(Frames(0.5f));
    EXPECT_EQ(rig.brain->ActiveVirtualCamera()->gameObject()->name(), "vcam_top_1");

    context->OnMetaChanged.Invoke(std::string("stage"), std::string("outro"));
    auto* orbit = rig.switcher->GetVCamById("vcam_orbit");
    // Read before any frame of the shot has run, so that the distance below measures the orbit's
    // own movement.
    const engine::Vector3 start = orbit->transform()->position();
    Step(Frames(1));
    EXPECT_GT(glm::distance(orbit->transform()->position(), start), 0.01f);

    EXPECT_EQ(rig.switcher->VCamInUse->VCamId, "vcam_orbit");
    // Switching to an id without a camera logs an error, so a count of zero shows that each shot
    // found its camera.
    EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
}

TEST_F(StageCamerasTest, TheOrbitTrackIsTheDefaultCircleAroundTheStage) {
    auto* orbit = rig.switcher->GetVCamById("vcam_orbit");
    ASSERT_NE(orbit, nullptr);
    // The track is looked up below the orbit camera's parent, so Build has to keep it within that
    // same subtree.
    auto* track = orbit->transform()->parent()->GetComponentInChildren<engine::SplineContainer>();
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(track->Splines().size(), 1u);
    EXPECT_EQ(track->Splines().front().Knots.size(), 8u);
    EXPECT_TRUE(track->Splines().front().Closed);
}

}  // namespace
