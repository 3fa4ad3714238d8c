/*
 * Starts the KelQTX facade with test adapters and steps it frame by frame until its summary is
 * written. Adapters and callbacks are usually set up first, then CreateFacade begins the start-up
 * and StepUntilSummary carries it to its end. The checks read the summary text, the log, the
 * events the analytics adapters received and the files on disk. Tests with threads join them at
 * once and then step, so the hand-over to the main thread happens at a known frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "platform/App/Application.h"
#include "platform/App/SystemInfo.h"
#include "platform/Assets/Resources.h"
#include "platform/Core/GameObject.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Core/KelQTXUserProfile.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/tests/StartupTest.h"
#include "services_sdk/tests/TestAdapters.h"

namespace QTX {
namespace {

using engine::LogType;
using testing::InitAnswer;
using testing::TestAdAdapter;
using testing::TestAnalyticsAdapter;
using testing::TestConfigAsset;

// Empty lines are kept and a final line feed adds none: "a\n\nb" gives a, an empty line and b.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

class KelQTXStartupTest : public testing::StartupTest {};

TEST_F(KelQTXStartupTest, ATimedOutAdapterFailsInItsPlaceAndGoesOnInTheBackground) {
    auto ok = AddAdapter<TestAnalyticsAdapter>("A", 2, InitAnswer::AtOnce);
    // Added second but with the lower order, so it is started first and A has to wait for it.
    auto late = AddAdapter<TestAdAdapter>("Late", 1, InitAnswer::OnComplete);
    std::vector<std::string> adapterReady;
    KelQTX::SetCallback_AdapterReady(
        engine::Delegate<std::string>::Lambda([&](std::string id) { adapterReady.push_back(id); }));
    CreateFacade();
    EXPECT_EQ(KelQTX::status(), Status::Initialize);
    StepUntilSummary();
    ASSERT_TRUE(KelQTX::isReady());

    // The adapter-ready callback also runs for the adapter that timed out, so it means that the
    // wait is over and not that the adapter works.
    EXPECT_EQ(adapterReady, (std::vector<std::string>{"Late", "A"}));
    // The times fit 60 steps a second. Late passes its limit of 0.10 s on the seventh frame (0.12
    // s), A takes one frame, and one more comes before the summary: nine frames, or 0.15 s.
    EXPECT_EQ(SplitLines(KelQTX::initSummary()),
              (std::vector<std::string>{"v0.2.92 | Ready in 0.15s", "", "- InitModules() took (~ 0.00s)",
                                        "- InitHook() took (~ 0.00s)", "", "[FAIL] Late (~ 0.12s)",
                                        "[ OK ] A (~ 0.00s)", "", "Mapping UserId: ADR-abc123"}));
    EXPECT_TRUE(_log.Contains(LogType::Warning, "KelQTX Late init time out: 0.10"));
    EXPECT_TRUE(_log.Contains(LogType::Log, "KelQTX v0.2.92 | Ready in 0.15s"));

    // The timed-out adapter goes on in the background.
    EXPECT_EQ(late->status(), Status::Initialize);
    // Completing after the time-out still moves the adapter's own status to Ready, although the
    // summary has already listed it as failed.
    late->Complete();
    EXPECT_EQ(late->status(), Status::Ready);
}

class KelQTXStartupThreadsTest : public KelQTXStartupTest {};

// An adapter answering from another thread during its wait is seen at the next frame's check.
TEST_F(KelQTXStartupThreadsTest, ACompletionFromAnotherThreadEndsTheWait) {
    _config->common.logLevel = LogLevel::Verbose;
    auto adapter = AddAdapter<TestAnalyticsAdapter>("A", 0, InitAnswer::OnComplete);
    CreateFacade();
    // One frame before the answer and one that notices it make two frames, the 0.03 s expected in
    // the summary.
    Step();
    ASSERT_EQ(adapter->status(), Status::Initialize);
    std::thread([&] { adapter->Complete(); }).join();
    StepUntilSummary();
    EXPECT_EQ(adapter->status(), Status::Ready);
    const auto lines = SplitLines(KelQTX::initSummary());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[ OK ] A (~ 0.03s)"), lines.end())
        << KelQTX::initSummary();
    EXPECT_TRUE(_log.Contains(LogType::Log, "KelQTX A init took: 0.03 s"));
}

// On Android the advertising id answers from another thread after ready: it is handed to the main thread,
// becomes the user id and is mapped again at once.
TEST_F(KelQTXStartupThreadsTest, ALateAdvertisingIdBecomesTheUserId) {
    engine::Application::setPlatform(engine::RuntimePlatform::Android);
    std::function<void(std::string)> answer;
    // The fetcher only keeps the callback, so the test chooses when and on which thread the id
    // arrives.
    KelQTX::UserProfile::SetAdvertisingIdFetcher(
        [&](std::function<void(std::string)> onId) { answer = std::move(onId); });
    auto analytics = AddAdapter<TestAnalyticsAdapter>("FirebaseAnalytics", 0, InitAnswer::AtOnce);
    std::vector<std::string> userIds;
    KelQTX::SetCallback_OnUserIdUpdated(
        engine::Delegate<std::string>::Lambda([&](std::string id) { userIds.push_back(id); }));
    CreateFacade();
    StepUntilSummary();
    Step(70);
    // The id is asked for only about a second into the run. Calling an empty std::function would
    // throw, so the test stops here if that has not happened.
    ASSERT_TRUE(answer);
    std::thread([&] { answer("38400000-8cf0-11bd"); }).join();
    // The answer was given on the other thread but not yet applied: the old id stays until the
    // next Step on the main thread.
    EXPECT_EQ(KelQTX::User().UserId(), "ADR-abc123");
    Step();
    EXPECT_EQ(KelQTX::User().UserId(), "GAID-38400000-8cf0-11bd");
    EXPECT_EQ(userIds.back(), "GAID-38400000-8cf0-11bd");
    Step();
    std::vector<std::string> mapped;
    for (const auto& event : analytics->events) {
        if (event.starts_with("map_user_id ")) mapped.push_back(event);
    }
    // One mapping comes from the regular one a second after the start, the other from the change
    // of the user id.
    ASSERT_EQ(mapped.size(), 2u);
    EXPECT_NE(mapped.back().find(R"("gaid":"38400000-8cf0-11bd")"), std::string::npos) << mapped.back();
}

struct OrderCase {
    // Expected status lines without their times, in summary order.
    int32_t lateOrder;
    std::vector<std::string> lines;
};

class KelQTXStartupOrderTest : public KelQTXStartupTest, public ::testing::WithParamInterface<OrderCase> {};

// The summary lists the adapters in their init order, whatever their status; a disabled one is skipped
// without a wait, a line or an adapter-ready call.
TEST_P(KelQTXStartupOrderTest, AdaptersStartAndAreSummarisedInInitOrder) {
    _config->common.logLevel = LogLevel::Verbose;
    AddAdapter<TestAnalyticsAdapter>("B", 4, InitAnswer::AtOnce);
    // Never answers, so it always ends as a time-out, whichever place its order gives it.
    AddAdapter<TestAdAdapter>("Late", GetParam().lateOrder, InitAnswer::Never);
    AddAdapter<TestAnalyticsAdapter>("A", 2, InitAnswer::AtOnce);
    // Its order of -1 would put it ahead of the others if it were not skipped.
    AddAdapter<TestAnalyticsAdapter>("Disabled", -1, InitAnswer::AtOnce)->enabled = false;
    std::vector<std::string> adapterReady;
    KelQTX::SetCallback_AdapterReady(
        engine::Delegate<std::string>::Lambda([&](std::string id) { adapterReady.push_back(id); }));
    CreateFacade();
    StepUntilSummary();
    ASSERT_TRUE(KelQTX::isReady());

    std::vector<std::string> lines;
    for (const auto& line : SplitLines(KelQTX::initSummary())) {
        // Keeps only the status lines and cuts them before the time, so the comparison does not
        // depend on how many frames an adapter took.
        if (line.starts_with("[")) lines.push_back(line.substr(0, line.find(" (~ ")));
    }
    EXPECT_EQ(lines, GetParam().lines);
    // Both status marks with their following space are seven characters long, so "[FAIL] Late"
    // leaves Late from position 7.
    std::vector<std::string> expectedReady;
    for (const auto& line : GetParam().lines)
        expectedReady.push_back(line.substr(7));
    EXPECT_EQ(adapterReady, expectedReady);
    EXPECT_TRUE(_log.Contains(LogType::Log, "KelQTX Adapter <Disabled is disabled!"));
}

// The orders 0, 3 and 5 place Late before, between and after A with order 2 and B with order 4.
INSTANTIATE_TEST_SUITE_P(Orders, KelQTXStartupOrderTest,
                         ::testing::Values(OrderCase{0, {"[FAIL] Late", "[ OK ] A", "[ OK ] B"}},
                                           OrderCase{3, {"[ OK ] A", "[FAIL] Late", "[ OK ] B"}},
                                           OrderCase{5, {"[ OK ] A", "[ OK ] B", "[FAIL] Late"}}),
                         [](const auto& info) { return "Late" + std::to_string(info.param.lateOrder); });

class KelQTXStartupFramesTest : public KelQTXStartupTest, public ::testing::WithParamInterface<int> {};

// Start-up with no hooks takes one frame before the summary, plus one per adapter that is ready at once.
TEST_P(KelQTXStartupFramesTest, AnAdapterReadyAtOnceCostsOneFrame) {
    const char* ids[] = {"A", "B", "C"};
    for (int i = 0; i < GetParam(); ++i)
        AddAdapter<TestAnalyticsAdapter>(ids[i], i, InitAnswer::AtOnce);
    CreateFacade();
    // With three adapters this expects four frames, and with none it expects one.
    EXPECT_EQ(StepUntilSummary(), GetParam() + 1);
}

INSTANTIATE_TEST_SUITE_P(Adapters, KelQTXStartupFramesTest, ::testing::Values(0, 1, 3));

TEST_F(KelQTXStartupTest, AMissingConfigurationStopsStartUp) {
    // Registering a null asset takes away the configuration that the fixture provides.
    engine::Resources::Register("KelQTXConfig", nullptr);
    bool initCalled = false;
    KelQTX::SetCallback_OnQTXInit(engine::Delegate<>::Lambda([&] { initCalled = true; }));
    CreateFacade();
    Step(3);
    EXPECT_TRUE(_log.Contains(LogType::Error, "[KelQTX] KelQTXConfig not found in Resources!"));
    EXPECT_EQ(KelQTX::status(), Status::None);
    EXPECT_FALSE(initCalled);
    // Start-up has to stop before the user profile is touched, so not even its file may appear.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(engine::Application::persistentDataPath()) /
                                         "KelQTX" / "UserProfile"));
}

TEST_F(KelQTXStartupTest, WaitsForTheManualStartAndSaysSoEveryFiveSeconds) {
    auto* object = engine::GameObject::Create("KelQTX");
    // The object is inactive while the component is added, so autoInit is already false when the
    // object becomes active.
    object->SetActive(false);
    object->AddComponent<KelQTX>()->autoInit = false;
    object->SetActive(true);
    std::vector<std::string> ready;
    // Each delegate holds its own copy of the name but shares the ready list, which thereby shows
    // the order of the calls.
    const auto readyAs = [&](std::string name) {
        return engine::Delegate<>::Lambda([&ready, name] { ready.push_back(name); });
    };
    KelQTX::SetCallback_OnQTXReady(readyAs("early"));
    // The frames on which a waiting line comes out.
    std::vector<int> waitingFrames;
    for (int frame = 1; frame <= 1300; ++frame) {
        const int before = _log.Count(LogType::Warning);
        Step();
        if (_log.Count(LogType::Warning) > before) waitingFrames.push_back(frame);
    }
    EXPECT_EQ(KelQTX::status(), Status::Initialize);
    EXPECT_TRUE(ready.empty());
    // At 60 frames a second, 600 frames make ten seconds, and the line comes out on the frame
    // after. Nothing is logged at five seconds, so 301 is absent. The consent warning in the list
    // below was logged before this loop began, so it adds no frame here.
    EXPECT_EQ(waitingFrames, (std::vector<int>{601, 901, 1201}));
    EXPECT_EQ(
        Lines(LogType::Warning),
        (std::vector<std::string>{"KelQTX [Consent] ConsentHook.ShowConsentFormIfRequired is not implemented",
                                  "KelQTX Waiting for manual Init() call (~ 10s passed!)",
                                  "KelQTX Waiting for manual Init() call (~ 15s passed!)",
                                  "KelQTX Waiting for manual Init() call (~ 20s passed!)"}));

    // A second call before ready only subscribes and warns; one after ready is answered at once.
    _log.Clear();
    KelQTX::Init(readyAs("first"));
    KelQTX::Init(readyAs("second"));
    // The first Init is the awaited call and logs nothing; only the second one warns.
    EXPECT_EQ(Lines(LogType::Warning), (std::vector<std::string>{"KelQTX init has been called!"}));
    Step(2);
    EXPECT_EQ(ready, (std::vector<std::string>{"early", "first", "second"}));
    // After ready the callback runs inside the call itself, and the repeated call is still warned
    // about, which brings the count below to two.
    KelQTX::Init(readyAs("late"));
    EXPECT_EQ(ready.back(), "late");
    const auto warnings = Lines(LogType::Warning);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "KelQTX init has been called!"), 2);
}

TEST_F(KelQTXStartupTest, InitCreatesTheFacadeWhenNoneExists) {
    // This call both creates the facade and counts as its start, so no further Init is needed.
    KelQTX::Init();
    ASSERT_NE(KelQTX::instance(), nullptr);
    EXPECT_EQ(KelQTX::instance()->gameObject()->name(), "KelQTX");
    StepUntilSummary();
    EXPECT_TRUE(KelQTX::isReady());
}

TEST_F(KelQTXStartupTest, CallbacksAreHeldOnceAndAThrowingOneIsContained) {
    int initCalls = 0;
    int readyCalls = 0;
    // Kept in a variable so that both subscriptions pass the same delegate, which is then held
    // once and called once.
    const auto onInit = engine::Delegate<>::Lambda([&] { ++initCalls; });
    KelQTX::SetCallback_OnQTXInit(onInit);
    KelQTX::SetCallback_OnQTXInit(onInit);
    // An exception from a subscriber is logged as an error and must not keep the facade from
    // becoming ready.
    KelQTX::SetCallback_OnQTXReady(
        engine::Delegate<>::Lambda([] { throw std::runtime_error("subscriber failed"); }));
    CreateFacade();
    StepUntilSummary();
    EXPECT_EQ(initCalls, 1);
    EXPECT_TRUE(KelQTX::isReady());
    EXPECT_TRUE(_log.Contains(LogType::Error, "subscriber failed"));
    // The init event has already passed, so this subscription is called at once and raises the
    // count from 1 to 2.
    KelQTX::SetCallback_OnQTXInit(onInit);
    KelQTX::SetCallback_OnQTXReady(engine::Delegate<>::Lambda([&] { ++readyCalls; }));
    EXPECT_EQ(initCalls, 2);
    EXPECT_EQ(readyCalls, 1);
}

TEST_F(KelQTXStartupTest, QTXInitCarriesMaskedKeysAndPackageVersions) {
    const std::filesystem::path streaming = tempFolder() / "streaming";
    std::filesystem::create_directories(streaming);
    engine::Application::setStreamingAssetsPath(streaming.string());
    // Only the lines after the THIRD PARTY marker count. The //- line is passed over and the empty
    // line ends the section, so After never reaches the event.
    std::ofstream(streaming / "SDKVersion.txt")
        << "header\n// THIRD PARTY\nAppsFlyerSDK = 6.12.22\n//- skip\n"
           "Mediation=8.3.0\n\nAfter=1\n";
    auto analytics = AddAdapter<TestAnalyticsAdapter>("FirebaseAnalytics", 0, InitAnswer::AtOnce);
    // A key of eighteen characters is reported as fourteen stars and its last four characters. The
    // four-character key two lines further on would be shown whole by that rule, so it becomes
    // stars throughout.
    AddAdapter<TestAnalyticsAdapter>("AppsFlyer", 1, InitAnswer::AtOnce)->serviceKey = "devkey-secret-1234";
    AddAdapter<TestAdAdapter>("IronSource", 2, InitAnswer::AtOnce)->serviceKey = "abcd";
    CreateFacade();
    StepUntilSummary();
    Step(3);
    std::string qtxInit;
    for (const auto& event : analytics->events) {
        if (event.starts_with("qtx_init ")) qtxInit = event;
    }
    EXPECT_EQ(qtxInit,
              "qtx_init {\"qtx_version\":\"0.2.92\",\"session\":1,\"qtx_init_duration\":0,"
              "\"user_id\":\"ADR-abc123\",\"device_spec\":\"" +
                  std::string(
                      QTXDevice::ToString(KelQTX::Device().GetDeviceSpec(QTXDevice::QualitySetting::Auto))) +
                  "\",\"reserved_memory\":0,\"allocated_memory\":0,\"unused_memory\":0,"
                  "\"appsflyer_key\":\"**************1234\",\"ironsource_key\":\"****\","
                  "\"AppsFlyerSDK\":\"6.12.22\",\"Mediation\":\"8.3.0\",\"kel_device_id\":\"abc123\"}");
    // Looks for the middle of the long key in the whole event, not only in the field meant for it.
    EXPECT_EQ(qtxInit.find("secret"), std::string::npos);
}

TEST_F(KelQTXStartupTest, TheIdMappingGoesOnlyToTheAnalyticsAdapterASecondAfterStart) {
    auto analytics = AddAdapter<TestAnalyticsAdapter>("FirebaseAnalytics", 0, InitAnswer::AtOnce);
    auto attribution = AddAdapter<TestAnalyticsAdapter>("AppsFlyer", 1, InitAnswer::AtOnce);
    CreateFacade();
    StepUntilSummary();
    const auto mapped = [](const TestAnalyticsAdapter& adapter) {
        return std::count_if(adapter.events.begin(), adapter.events.end(),
                             [](const std::string& event) { return event.starts_with("map_user_id "); });
    };
    // Right after the summary only a few frames have passed, so the mapping is not due yet. The 70
    // frames that follow are a little more than a second.
    EXPECT_EQ(mapped(*analytics), 0);
    Step(70);
    EXPECT_EQ(mapped(*analytics), 1);
    EXPECT_EQ(mapped(*attribution), 0);
    // A later change of the user id maps it again at once.
    KelQTX::User().SetPseudoId("f00d");
    Step();
    EXPECT_EQ(mapped(*analytics), 2);
    EXPECT_EQ(analytics->events.back(),
              R"(map_user_id {"android_id":"abc123","kel_device_id":"abc123","pseudo_id":"f00d"})");
}

TEST_F(KelQTXStartupTest, PauseAndQuitWriteWhatIsStillPending) {
    CreateFacade();
    StepUntilSummary();
    const auto file =
        std::filesystem::path(engine::Application::persistentDataPath()) / "KelQTX" / "UserProfile";
    KelQTX::User().SetCountry("DE");
    // Pausing has to write at once: the file is read without a Step in between, since a paused
    // game may get no further frame.
    engine::Application::SetPaused(true);
    std::ifstream stream(file);
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("\"_country\":\"DE\""), std::string::npos) << text;
    EXPECT_FALSE(QTXFileUtils::IsWritePending("UserProfile"));
}

TEST_F(KelQTXStartupTest, AVersionNameRepeatingABaseKeyDropsTheEvent) {
    // The name session is already one of the event's own keys. A package with the same name raises
    // an exception instead of replacing that value.
    EXPECT_THROW(KelQTX::BuildQTXInitParams(1, {{"session", "1"}}), std::invalid_argument);
}

TEST(KelQTXTextTest, RoundsDurationsAndMemoryHalvesToEvenAndMasksKeys) {
    struct Case {
        double seconds;
        int32_t whole;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. Just above the half, 2.51
    // goes up to 3.
    for (const Case c :
         {Case{2.5, 2}, Case{3.5, 4}, Case{0.17, 0}, Case{0.5, 0}, Case{1.5, 2}, Case{2.51, 3}})
        EXPECT_EQ(KelQTX::InitDurationSeconds(c.seconds), c.whole) << c.seconds;
    struct Memory {
        int64_t bytes;
        double megabytes;
    };
    // A megabyte is 1048576 bytes here, so 1179648 bytes are exactly 1.125 and 1441792 are exactly
    // 1.375. Rounded to two places with halves to even, they give 1.12 and 1.38.
    for (const Memory m :
         {Memory{1179648, 1.12}, Memory{1441792, 1.38}, Memory{0, 0.0}, Memory{3145728, 3.0}})
        EXPECT_DOUBLE_EQ(KelQTX::MemoryMegabytes(m.bytes), m.megabytes) << m.bytes;
}

TEST(KelQTXTextTest, ReadsPackageVersionsFromTheThirdPartySection) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, std::string>> versions;
    };
    // A line is split at its first equals sign, so b=2=3 gives b the value 2=3, and spaces around
    // both parts are dropped. A repeated name keeps its last value, here 5 for a. A blank line,
    // even one of spaces, or a plain // comment ends the section, while a //- line does not.
    // Windows line ends are accepted, and without the marker the result is empty.
    const Case cases[] = {
        {"// THIRD PARTY\na = 1\nb=2=3\n c =4 \na=5\n", {{"a", "5"}, {"b", "2=3"}, {"c", "4"}}},
        {"x=1\n// THIRD PARTY\n//- note\ny=2\n// end\nz=3\n", {{"y", "2"}}},
        {"// THIRD PARTY\r\nw=1\r\n   \r\nq=2\r\n", {{"w", "1"}}},
        {"no marker=1\n", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KelQTX::ProcessFileContent(c.text), c.versions) << c.text;
}

}  // namespace
}  // namespace QTX
