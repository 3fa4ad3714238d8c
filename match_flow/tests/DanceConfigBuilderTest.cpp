/*
 * Checks how a dance configuration is put together: which dances a tempo selects, where their
 * clips come from and what a failed load does. Records come from the JSON below; a record with a
 * resourceId finds its clip in the hub, one with a file gets it through LiveAssetLoader, whose
 * request list shows what was fetched. Most tests go through DanceConfigBuilder, the last two use
 * AnimationLoader directly. Tasks are stepped to their end before their results are read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "match_flow/Gameplay/AnimationLoader.h"
#include "match_flow/Gameplay/DanceConfigBuilder.h"
#include "match_flow/tests/MatchFlowTest.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/Config/DataEditor.h"

using namespace MatchFlow;

namespace {

// Normal dances around 120 bpm (two just inside the window, two just outside, one not loopable), one idle,
// win and lose dance from the hub and one show-time dance fetched as a file.
constexpr const char* kDanceContent = R"({
  "DanceAnimation": [
    {"uid": "a1", "id": "idle", "stage": 0, "resourceId": "Idle", "tempo": 120, "loopable": true},
    {"uid": "a2", "id": "n99", "stage": 1, "resourceId": "N99", "tempo": 99, "loopable": true},
    {"uid": "a3", "id": "n100", "stage": 1, "resourceId": "N100", "tempo": 100, "loopable": true},
    {"uid": "a4", "id": "n140", "stage": 1, "resourceId": "N140", "tempo": 140, "loopable": true},
    {"uid": "a5", "id": "n141", "stage": 1, "resourceId": "N141", "tempo": 141, "loopable": true},
    {"uid": "a6", "id": "n120once", "stage": 1, "resourceId": "N120", "tempo": 120, "loopable": false},
    {"uid": "a7", "id": "win", "stage": 3, "resourceId": "Win", "tempo": 120},
    {"uid": "a8", "id": "lose", "stage": 4, "resourceId": "Lose", "tempo": 120},
    {"uid": "a9", "id": "show", "stage": 2, "tempo": 128, "type": 3,
     "assetBundleFile": {"id": "file-show", "name": "show.anim"}},
    {"uid": "a10", "id": "nowhere", "stage": 2, "tempo": 128}
  ]
})";

class DanceConfigBuilderTest : public match_flow_test::MatchFlowTest {
protected:
    void SetUp() override {
        MatchFlowTest::SetUp();
        LoadContent(kDanceContent);
        // Hub entries are keyed by the records' resourceId, and the clips carry the same names, so
        // a result can be recognised by its clip.
        for (const char* name : {"Idle", "N99", "N100", "N140", "N141", "N120", "Win", "Lose"})
            hub->animationFolder().assets.emplace_back(name, Clip(name));
        LiveAssetLoader::Register("file-show", Clip("show.anim"));
    }

    static std::shared_ptr<const LiveContent::DanceAnimation> Record(const std::string& id) {
        // An id that is not in the content gives null, and some tests dereference the result, so
        // they must ask for ids listed above.
        for (const auto& record : LiveContent::DataEditor::DanceAnimations())
            if (record->Id == id) return record;
        return nullptr;
    }

    // Returns clip names, not record ids: the dance "n100" appears as "N100". An entry without a
    // clip becomes an empty string, so it still shows up in a comparison.
    static std::vector<std::string> Ids(const std::vector<Match::DanceConfig::DanceAnimation>& list) {
        std::vector<std::string> names;
        for (const auto& animation : list)
            names.push_back(animation.Clip ? animation.Clip->Clip.name : "");
        return names;
    }

    engine::Task<std::shared_ptr<Match::DanceConfig>> Create(
        int32_t tempo, std::vector<std::shared_ptr<const LiveContent::DanceAnimation>> showTime,
        AnimationLoader::Progress progress = nullptr) {
        return DanceConfigBuilder::CreateDanceConfig(hub, tempo, std::move(showTime), std::move(progress));
    }

    std::shared_ptr<AnimationHub> hub = std::make_shared<AnimationHub>();
};

TEST_F(DanceConfigBuilderTest, TakesTheNormalLoopablesNearTheTempoElseAll) {
    auto near = Create(120, {});
    StepUntilDone(near);
    const auto config = near.Result();
    // At 120 the tempos 100 and 140 are still in, 99 and 141 are out. The dance at exactly 120 is
    // missing because it is not loopable.
    EXPECT_EQ(Ids(config->NormalDances), (std::vector<std::string>{"N100", "N140"}));
    EXPECT_EQ(Ids(config->IdleDances), (std::vector<std::string>{"Idle"}));
    EXPECT_EQ(Ids(config->WinDances), (std::vector<std::string>{"Win"}));
    EXPECT_EQ(Ids(config->LoseDances), (std::vector<std::string>{"Lose"}));
    EXPECT_TRUE(config->ShowTimeDances.empty());

    // No normal dance is near 300, so the tempo condition is dropped but the loopable one stays:
    // four dances come back, still without N120.
    auto far = Create(300, {});
    StepUntilDone(far);
    EXPECT_EQ(Ids(far.Result()->NormalDances), (std::vector<std::string>{"N99", "N100", "N140", "N141"}));
    // Everything came from the hub: nothing was fetched.
    EXPECT_TRUE(LiveAssetLoader::Requests().empty());
}

TEST_F(DanceConfigBuilderTest, FetchesAShowTimeFileOnceForTwoPositionsAndReportsProgress) {
    std::vector<float> progress;
    // The same record fills two positions. It must lead to one request but two entries in the
    // result. The callback writes to a local vector, so the task has to finish inside this test.
    auto task = Create(120, {Record("show"), Record("show")}, [&](float p) { progress.push_back(p); });
    StepUntilDone(task);
    const auto config = task.Result();
    EXPECT_EQ(LiveAssetLoader::Requests(), (std::vector<std::string>{"file-show"}));
    ASSERT_EQ(config->ShowTimeDances.size(), 2u);
    EXPECT_EQ(Ids(config->ShowTimeDances), (std::vector<std::string>{"show.anim", "show.anim"}));
    EXPECT_EQ(config->ShowTimeDances[0].Tempo, 128);
    EXPECT_EQ(config->ShowTimeDances[0].Type, 3);
    // One file to fetch gives one report, at 1; the clips taken from the hub add none.
    EXPECT_EQ(progress, (std::vector<float>{1.0f}));
}

TEST_F(DanceConfigBuilderTest, AShowTimeDanceWithNeitherResourceNorFileFailsWithoutARequest) {
    engine::testing::LogCapture logs;
    // "show" can be loaded and "nowhere" cannot; one missing show-time dance is enough to fail the
    // whole configuration.
    auto task = Create(120, {Record("show"), Record("nowhere")});
    StepUntilDone(task);
    ASSERT_TRUE(task.IsFaulted());
    // Result rethrows what the task failed with, so reaching FAIL would mean that it returned a
    // configuration. The message names only the dance that failed, not the one that loaded.
    try {
        task.Result();
        FAIL() << "the required part should have failed";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Failed to load required showTime animations: nowhere");
    }
    EXPECT_TRUE(logs.Contains(engine::LogType::Error,
                              "[GameFlowController] Failed to load required showTime animations: "));
    // The file of the other dance is fetched; the record without a source asks for nothing.
    EXPECT_EQ(LiveAssetLoader::Requests(), (std::vector<std::string>{"file-show"}));
}

TEST_F(DanceConfigBuilderTest, OptionalDancesThatFailAreLeftOutAndTheConfigurationStillCompletes) {
    // The idle clip is gone from the hub and the lose dance turns into a file nobody serves.
    hub->animationFolder().assets.clear();
    // Three clips go back in, so the normal and win dances load while idle and lose find nothing.
    for (const char* name : {"N100", "N140", "Win"})
        hub->animationFolder().assets.emplace_back(name, Clip(name));
    engine::testing::LogCapture logs;
    auto task = Create(120, {});
    StepUntilDone(task);
    // Idle, normal, win and lose dances are optional: their failures are logged by id and their
    // lists stay short or empty, but the task does not fault as it does for show-time dances.
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    const auto config = task.Result();
    EXPECT_TRUE(config->IdleDances.empty());
    EXPECT_EQ(Ids(config->NormalDances), (std::vector<std::string>{"N100", "N140"}));
    EXPECT_EQ(Ids(config->WinDances), (std::vector<std::string>{"Win"}));
    EXPECT_TRUE(logs.Contains(engine::LogType::Error,
                              "[GameFlowController] Some optional animations failed to "
                              "load: idle, lose. Continuing without them."));
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "Animation idle not found"));
}

TEST_F(DanceConfigBuilderTest, AFileThatIsNotAClipIsLeftOutWithoutFailing) {
    // The file arrives but holds another kind of asset. That is not counted as a failure; the
    // dance simply has no clip, so Get gives null.
    LiveAssetLoader::Register("file-show", std::make_shared<engine::Asset>("texture"));
    auto loader = std::make_shared<AnimationLoader>(hub, false);
    loader->Add(*Record("show"));
    auto load = loader->Load(nullptr);
    StepUntilDone(load);
    EXPECT_FALSE(loader->HasFailed());
    EXPECT_EQ(loader->Get("show"), nullptr);
}

TEST_F(DanceConfigBuilderTest, AFileTheClientCannotDeliverOrRequestFails) {
    // Here the request is answered with no asset at all, which does count as a failure, unlike the
    // wrong kind of asset in the test before.
    LiveAssetLoader::Register("file-show", nullptr);
    auto missing = std::make_shared<AnimationLoader>(hub, false);
    missing->Add(*Record("show"));
    auto load = missing->Load(nullptr);
    StepUntilDone(load);
    EXPECT_EQ(missing->FailedAnimationIds(), (std::vector<std::string>{"show"}));

    // From here the request itself throws. The loader must catch that, log it with the dance id
    // and file name, and count the dance as failed.
    LiveAssetLoader::SetRequestFailure("offline");
    engine::testing::LogCapture logs;
    auto refused = std::make_shared<AnimationLoader>(hub, false);
    refused->Add(*Record("show"));
    auto attempt = refused->Load(nullptr);
    // Checked without stepping a frame: with its only request refused there is nothing to wait
    // for, so Load is complete when it returns.
    EXPECT_TRUE(attempt.IsCompleted());
    EXPECT_TRUE(refused->HasFailed());
    EXPECT_TRUE(logs.Contains(engine::LogType::Error,
                              "[AnimationLoader] Exception calling LoadAsset for animation ID: show, file: "
                              "show.anim, error: offline"));
}

}  // namespace
