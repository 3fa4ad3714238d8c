/*
 * Checks a start-up step that keeps two results apart: its Setup callback reports success at once,
 * while the outcome of the live-operations client is recorded later, from a ready callback, a
 * readiness signal or a time-out. The fixture configures the client held by OutsideServices, adds
 * the step to a game object and lets the tests move time on with Step. The first recorded outcome
 * stays until Setup runs again. The client, the loaded content and the status strings are static
 * state, so they are reset around the tests.
 */
#include "startup/Init/BalancyInitializer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>

#include "platform/Core/GameObject.h"
#include "platform/Services/OutsideServices.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "profile/Config/DataEditor.h"

namespace {

using engine::LiveOpsService;
using Startup::BalancyInitializer;
using Startup::Initializer;

class BalancyInitializerTest : public engine::testing::EngineTest {
protected:
    // The base runs first because tempFolder() comes from it. The JSON holds a single song, which
    // is the count the first test looks for.
    void SetUp() override {
        EngineTest::SetUp();
        engine::OutsideServices::Reset();
        content = tempFolder() / "live.json";
        std::ofstream(content) << R"({"Song": [{"uid": "s1", "id": "1001"}]})";
    }
    void TearDown() override {
        LiveContent::DataEditor::Clear();
        engine::OutsideServices::Reset();
        BalancyInitializer::BalancyStatus = "unset";
        BalancyInitializer::BalancyEnv = "unset";
        EngineTest::TearDown();
    }

    // The step started on a client that answers as settings say.
    BalancyInitializer& Start(LiveOpsService::Settings settings) {
        engine::OutsideServices::LiveOps()->Configure(std::move(settings));
        step = engine::GameObject::Create("Balancy")->AddComponent<BalancyInitializer>();
        step->_balancyObjectEventHandler = std::make_shared<Startup::BalancyObjectEventHandler>();
        step->_contentPath = content;
        // The lambda writes to the fixture, so reported stays empty until the step calls back.
        // Forget drops the returned task; the tests drive the work with Step.
        step->Setup([this](Initializer*, bool success) { reported = success; }).Forget();
        return *step;
    }
    // The seconds delay the ready answer, and each entry of signals is the time of one readiness
    // signal. The error text is set whatever the answer is.
    static LiveOpsService::Settings Answering(LiveOpsService::ReadyAnswer answer, double seconds,
                                              std::vector<double> signals = {}) {
        LiveOpsService::Settings settings;
        settings.readyAnswer = answer;
        settings.readyDelaySeconds = seconds;
        settings.readinessSignalSeconds = std::move(signals);
        settings.errors = {"no connection to the live-operations server"};
        return settings;
    }

    std::filesystem::path content;
    BalancyInitializer* step = nullptr;
    // Empty means that the callback has not run, which a plain bool could not tell from a reported
    // failure.
    std::optional<bool> reported;
    engine::testing::LogCapture log;
};

TEST_F(BalancyInitializerTest, ReportsSuccessAtOnceWithTheLocalContentReadable) {
    Start(Answering(LiveOpsService::ReadyAnswer::None, 0));
    // Nothing has answered and no frame has passed, so this success concerns the step itself:
    // IsDone is true while IsBalancyInitialized is still false.
    EXPECT_EQ(reported, std::optional<bool>(true));
    EXPECT_TRUE(step->IsDone());
    EXPECT_FALSE(step->IsBalancyInitialized());
    EXPECT_EQ(LiveContent::DataEditor::Songs().size(), 1u) << "dependents read live content right away";
}

TEST_F(BalancyInitializerTest, NoAnswerCountsAsSuccessAfterTenSeconds) {
    Start(Answering(LiveOpsService::ReadyAnswer::None, 0));
    // Step counts frames, and the figures fit sixty a second: 599 frames are 9.98 seconds, just
    // short of the limit, and two more make 10.02.
    Step(599);
    EXPECT_FALSE(step->IsBalancyInitialized());
    Step(2);
    EXPECT_TRUE(step->IsBalancyInitializedSuccessfully());
    EXPECT_TRUE(log.Contains("[BalancyManager] HandleInitializationTimeout: True"));
    EXPECT_EQ(BalancyInitializer::BalancyStatus, "unset") << "the time-out leaves the status strings";
}

TEST_F(BalancyInitializerTest, ATimeOutThatIsAnErrorRecordsFailure) {
    // Start is not used, because the time-out settings have to change after the component exists
    // and before its Setup runs.
    engine::OutsideServices::LiveOps()->Configure(Answering(LiveOpsService::ReadyAnswer::None, 0));
    step = engine::GameObject::Create("Balancy")->AddComponent<BalancyInitializer>();
    step->_contentPath = content;
    step->InitSetting.TimeoutIsError = true;
    step->InitSetting.Timeout = 1;
    step->Setup([](Initializer*, bool) {}).Forget();
    Step(62);
    EXPECT_TRUE(step->IsBalancyInitialized());
    EXPECT_FALSE(step->IsBalancyInitializedSuccessfully());
}

TEST_F(BalancyInitializerTest, UnderPreInitModeTwoOnlyTheSecondReadinessSignalRecordsSuccess) {
    Start(Answering(LiveOpsService::ReadyAnswer::None, 0, {0.1, 0.5}));
    // Ten frames reach 0.17 seconds, between the signals at 0.1 and 0.5; the 25 that follow reach
    // 0.58.
    Step(10);
    EXPECT_TRUE(log.Contains("[BalancyObjectEventHandler] => OnSmartObjectsInitialized:"));
    EXPECT_FALSE(step->IsBalancyInitialized()) << "the first signal records nothing";
    Step(25);
    EXPECT_TRUE(step->IsBalancyInitializedSuccessfully());
    EXPECT_TRUE(log.Contains("[BalancyManager] OnSmartObjectsInitialized by second call"));
    EXPECT_EQ(BalancyInitializer::BalancyStatus, "success");
    EXPECT_EQ(BalancyInitializer::BalancyEnv, "Production");
    // 700 frames are more than eleven seconds, so a time-out still pending would have fired and
    // logged by now.
    Step(700);
    EXPECT_FALSE(log.Contains("HandleInitializationTimeout")) << "the result cancelled the time-out";
}

TEST_F(BalancyInitializerTest, AFailedReadyCallbackAfterASuccessOnlyLogsAndPrintsTheErrors) {
    Start(Answering(LiveOpsService::ReadyAnswer::Failure, 1.0, {0.1, 0.2}));
    // 20 frames, 0.33 seconds, pass both signals and record the success. The 45 after them reach
    // 1.08 seconds, past the failed answer at 1.0.
    Step(20);
    ASSERT_TRUE(step->IsBalancyInitializedSuccessfully());
    Step(45);
    EXPECT_TRUE(step->IsBalancyInitializedSuccessfully()) << "the first result wins";
    EXPECT_TRUE(log.Contains("[BalancyManager] USER : 00000000-live-0000-0000-000000000001"));
    EXPECT_TRUE(log.Contains("[BalancyManager] Init Result : False"));
    EXPECT_TRUE(log.Contains("[BalancyManager] Environment : Production"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "no connection to the live-operations server"));
}

TEST_F(BalancyInitializerTest, AReadyFailureFirstIsRecordedAndASecondSetupStartsAgain) {
    Start(Answering(LiveOpsService::ReadyAnswer::Failure, 0.2));
    Step(15);
    EXPECT_TRUE(step->IsBalancyInitialized());
    EXPECT_FALSE(step->IsBalancyInitializedSuccessfully());
    EXPECT_EQ(BalancyInitializer::BalancyStatus, "failed");
    const auto client = engine::OutsideServices::LiveOps();
    EXPECT_EQ(client->lastConfig().distributionPlatform, 11);
    EXPECT_EQ(client->lastConfig().preInit, LiveOpsService::PreInitType::LoadStaticDataAndLocalProfile);

    // The same client goes on with new settings and keeps its record of calls, so the two Init
    // entries below are one for each Setup.
    client->Configure(Answering(LiveOpsService::ReadyAnswer::Success, 0.2));
    step->Setup([](Initializer*, bool) {}).Forget();
    EXPECT_FALSE(step->IsBalancyInitialized()) << "a new attempt clears the failure";
    Step(15);
    EXPECT_TRUE(step->IsBalancyInitializedSuccessfully());
    EXPECT_EQ(client->Details("Init").size(), 2u);
}

TEST_F(BalancyInitializerTest, TheListenerLogsEveryCallbackAndRaisesItsEvent) {
    // The listener is called directly, with no client or step behind it. The null event checks
    // that a line is still logged, with no details after the colon.
    Startup::BalancyObjectEventHandler handler;
    int segments = 0;
    handler.SegmentUpdatedEvent += engine::Delegate<const LiveOpsService::Listener::SegmentInfo*>::Lambda(
        [&segments](const auto*) { ++segments; });
    const LiveOpsService::Listener::SegmentInfo segment{"whales", true};
    handler.OnSegmentUpdated(&segment);
    handler.OnNewEventActivated(nullptr);
    const LiveOpsService::Listener::AbTestInfo test{"ABTest_X", "variantB"};
    handler.OnAbTestStarted(&test);
    EXPECT_EQ(segments, 1);
    EXPECT_TRUE(log.Contains("[BalancyObjectEventHandler] => OnSegmentUpdated: whales ; IsIn = True"));
    EXPECT_TRUE(log.Contains("[BalancyObjectEventHandler] => OnNewEventActivated: "));
    EXPECT_TRUE(
        log.Contains("[BalancyObjectEventHandler] => OnAbTestStarted: ABTest_X ; Variant = variantB"));
}

}  // namespace
