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
#include "platform/Serialization/JsonSerializer.h"
#include "platform/Splines/SplineContainer.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

using GameSettings::CameraConfig;
using GameSettings::CameraConfigList;
using MatchFlow::LiveCameraTimeline;

namespace {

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
        data->IntroCamera = List({{"vcam_wide", 1, 2, 0}, {"vcam_close", 0.8f, 1.5f, 0.25f}});
        data->ShowTimeCamera = {List({{"vcam_top", 1, 2, 0}})};
        data->OutroCamera = List({{"vcam_orbit", 1, 3, 0}});
        rig = MatchFlow::StageCameras::Build(engine::GameObject::Create("GameCore")->transform(), context,
                                             data);
        rig.director->Init();
    }

    // Moves the song clock to `seconds` of song time.
    void SongAt(float seconds) { context->tm.Seek(seconds + context->gameDepartTime()); }

    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const LiveCameraTimeline::Entry& entry : rig.timeline->Entries())
            ids.push_back(entry.id);
        return ids;
    }

    std::shared_ptr<Rhythm::RhythmContext> context;
    std::shared_ptr<Match::CVPGameData> data;
    MatchFlow::StageCameras::Rig rig;
};

TEST_F(StageCamerasTest, EveryCameraThePresetsNameIsOnStageAndTheTimelineFollowsTheShots) {
    engine::testing::LogCapture logs;
    SongAt(0);
    Step(Frames(2));
    SongAt(2);
    Step();
    EXPECT_EQ(rig.switcher->VCamInUse->VCamId, "vcam_close");
    Step(Frames(2.75f));
    EXPECT_EQ(rig.switcher->VCamInUse->VCamId, "VCam_Interactive");

    SongAt(10);
    Match::CVPEventSystem::Events().OnStartShowTime.Invoke();
    Step(Frames(1.25f));
    // The flash-cut cycles its sub-cameras on the brain while the switcher keeps the group.
    EXPECT_EQ(rig.switcher->VCamInUse->VCamId, "vcam_top");
    EXPECT_EQ(rig.brain->ActiveVirtualCamera()->gameObject()->name(), "vcam_top_0");
    Step(Frames(0.5f));
    EXPECT_EQ(rig.brain->ActiveVirtualCamera()->gameObject()->name(), "vcam_top_1");

    SongAt(20);
    context->OnMetaChanged.Invoke(std::string("stage"), std::string("outro"));
    auto* orbit = rig.switcher->GetVCamById("vcam_orbit");
    const engine::Vector3 start = orbit->transform()->position();
    Step(Frames(1));
    EXPECT_GT(glm::distance(orbit->transform()->position(), start), 0.01f);

    EXPECT_EQ(logs.Count(engine::LogType::Error), 0);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"vcam_wide", "vcam_close", "VCam_Interactive", "vcam_top",
                                               "vcam_orbit"}));
    const auto entries = rig.timeline->Entries();
    EXPECT_FLOAT_EQ(entries[0].from, 0);
    EXPECT_FLOAT_EQ(entries[0].to, 2);
    EXPECT_FLOAT_EQ(entries.back().from, 20);
}

TEST_F(StageCamerasTest, ATimelineEntryWritesItsTimesInMilliseconds) {
    const LiveCameraTimeline::Entry entry{"vcam_wide", 1.23456f, 2.0004f};
    EXPECT_EQ(engine::JsonSerializer::ToJson(entry), R"({"id":"vcam_wide","from":1.235,"to":2.0})");
}

TEST_F(StageCamerasTest, TheOrbitTrackIsTheDefaultCircleAroundTheStage) {
    auto* orbit = rig.switcher->GetVCamById("vcam_orbit");
    ASSERT_NE(orbit, nullptr);
    auto* track = orbit->transform()->parent()->GetComponentInChildren<engine::SplineContainer>();
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(track->Splines().size(), 1u);
    EXPECT_EQ(track->Splines().front().Knots.size(), 8u);
    EXPECT_TRUE(track->Splines().front().Closed);
}

}  // namespace
