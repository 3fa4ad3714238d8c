/*
 * Feeds ad events, pauses and focus changes to a ForceQuitMonitor and checks the record it keeps
 * on disk about a show that has not finished. A show event sets a reason, a finish or not-ready
 * event clears it, and a banner impression adds detail while a show is pending. At the next start,
 * Init turns a leftover record into one force_quit event and clears it. The tests read and write
 * the record file directly, and see outgoing events through a recording adapter that gets them
 * when the analytics queue is processed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/App/Application.h"
#include "platform/Assets/Resources.h"
#include "services_sdk/Core/Adapter2.h"
#include "services_sdk/Core/ForceQuitMonitor.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/tests/SdkTest.h"
#include "services_sdk/tests/TestAdapters.h"

namespace QTX {
namespace {

namespace fs = std::filesystem;
using testing::TestAnalyticsAdapter;
using testing::TestConfigAsset;

class ForceQuitMonitorTest : public testing::SdkTest {
protected:
    // The order matters for the pipeline: the asset holding the adapter is registered and the
    // adapter initialised before InitModule runs.
    void SetUp() override {
        SdkTest::SetUp();
        TestConfigAsset::RegisterFields();
        _config = std::make_shared<TestConfigAsset>();
        _adapter = std::make_shared<TestAnalyticsAdapter>();
        _config->adapters["FirebaseAnalytics"] = _adapter;
        engine::Resources::Register("KelQTXConfig", _config);
        Adapter2::Register("FirebaseAnalytics", "1.0");
        _adapter->InitSDK();
        KelQTX::Analytics::InitModule();
    }
    void TearDown() override {
        // Replaces the asset with null, so the next test does not find this test's configuration.
        engine::Resources::Register("KelQTXConfig", nullptr);
        SdkTest::TearDown();
    }

    static fs::path RecordPath() { return fs::path(QTXFileUtils::basePath()) / "ForceQuitData"; }
    // A missing file reads as an empty string, since a stream that failed to open is at its end at
    // once. Rows that expect no write rely on this.
    static std::string RecordText() {
        std::ifstream stream(RecordPath(), std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }
    static void WriteRecord(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // monitor reads it.
        std::ofstream(RecordPath(), std::ios::binary) << text;
    }
    // What the adapters were handed since the last call.
    std::vector<std::string> Sent() {
        // Queued events reach the adapter here, so this must come before its list is taken. The
        // exchange leaves the list empty for the next call.
        KelQTX::Analytics::ProcessEventQueue();
        return std::exchange(_adapter->events, {});
    }

    std::shared_ptr<TestConfigAsset> _config;
    std::shared_ptr<TestAnalyticsAdapter> _adapter;
};

// The stray spaces and capitals are deliberate: the record must hold trimmed, lower-case text,
// such as "main_banner" for "Main_Banner".
const QTXDictionary kBanner{{"ad_source", std::string(" IronSource ")},
                            {"ad_format", std::string("banner")},
                            {"ad_unit_name", std::string("Main_Banner")}};
// Any values will do for source and unit, because this format leaves the detail empty.
const QTXDictionary kInterstitial{{"ad_source", std::string("x")},
                                  {"ad_format", std::string("Interstitial ")},
                                  {"ad_unit_name", std::string("y")}};

struct SequenceRow {
    std::vector<std::pair<std::string, QTXDictionary>> events;
    // The record after a pause; empty when nothing was written.
    std::string file;
};

TEST_F(ForceQuitMonitorTest, AdEventsSetAndClearThePendingShow) {
    // Written when a show was set and then cleared: the record changed, so it is saved, but with
    // an empty reason.
    const std::string none = R"({"adsEvent":{"reason":"","detail":""}})";
    const SequenceRow rows[] = {
        {{{"fullads_show_called", {}}}, R"({"adsEvent":{"reason":"watch_fullads","detail":""}})"},
        {{{"videoads_show_called", {}}}, R"({"adsEvent":{"reason":"watch_videoads","detail":""}})"},
        {{{"fullads_show_called", {}}, {"videoads_show_called", {}}},
         R"({"adsEvent":{"reason":"watch_videoads","detail":""}})"},
        {{{"videoads_show_called", {}}, {"videoads_finish", {}}}, none},
        {{{"videoads_show_called", {}}, {"videoads_show_notready", {}}}, none},
        {{{"fullads_show_called", {}}, {"fullads_finish", {}}}, none},
        {{{"fullads_show_called", {}}, {"fullads_show_notready", {}}}, none},
        {{{"fullads_show_called", {}}, {"ad_impression", kBanner}},
         R"({"adsEvent":{"reason":"watch_fullads","detail":"{\"ad_source\":\"ironsource\",\"ad_unit_name\":\"main_banner\"}"}})"},
        {{{"fullads_show_called", {}}, {"ad_impression", kInterstitial}},
         R"({"adsEvent":{"reason":"watch_fullads","detail":""}})"},
        // Nothing pending and nothing changed: nothing is written.
        {{{"ad_impression", kBanner}}, ""},
        {{{"videoads_closed", {}}}, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        // A file left by the previous row would hide a write that did not happen, or look like one
        // in the rows that expect none.
        fs::remove(RecordPath());
        ForceQuitMonitor monitor;
        for (const auto& [name, parameters] : row.events)
            monitor.OnLogEvent(name, parameters);
        // The record is read straight after this call and no write may be pending, so the save
        // must be complete when the pause handler returns.
        monitor.OnAppPause(true);
        EXPECT_EQ(RecordText(), row.file);
        EXPECT_FALSE(QTXFileUtils::HasAnyWritePending());
    }
}

TEST_F(ForceQuitMonitorTest, AnImpressionIsSavedAtOnceAndPausesAndFocusLossSaveOnlyWhenChanged) {
    ForceQuitMonitor monitor;
    monitor.OnLogEvent("videoads_show_called", {});
    // Coming back from a pause or regaining focus does not save, although the show has changed the
    // record.
    monitor.OnAppPause(false);
    monitor.OnAppFocus(true);
    EXPECT_FALSE(fs::exists(RecordPath()));
    monitor.OnLogEvent("ad_impression", kBanner);
    EXPECT_NE(RecordText().find("main_banner"), std::string::npos);
    // With the file deleted and nothing changed since the save, losing focus must not bring it
    // back.
    fs::remove(RecordPath());
    monitor.OnAppFocus(false);
    EXPECT_FALSE(fs::exists(RecordPath()));
    // A new show replaces the reason and also drops the banner detail of the previous one.
    monitor.OnLogEvent("fullads_show_called", {});
    monitor.OnAppFocus(false);
    EXPECT_EQ(RecordText(), R"({"adsEvent":{"reason":"watch_fullads","detail":""}})");
}

TEST_F(ForceQuitMonitorTest, AFailedSaveIsLoggedAndTriedAgainAtTheNextPause) {
    // A folder where the file should be: the write cannot replace it.
    fs::create_directories(RecordPath());
    ForceQuitMonitor monitor;
    monitor.OnLogEvent("fullads_show_called", {});
    monitor.OnAppPause(true);
    EXPECT_TRUE(_log.Contains(engine::LogType::Error, "[ForceQuit] Could not save ForceQuitData: "));
    // The change stays marked as unsaved after the failure, which is why the second pause writes
    // it without any new event.
    EXPECT_TRUE(monitor.localData().isDirty);
    fs::remove_all(RecordPath());
    monitor.OnAppPause(true);
    EXPECT_EQ(RecordText(), R"({"adsEvent":{"reason":"watch_fullads","detail":""}})");
    EXPECT_FALSE(monitor.localData().isDirty);
}

TEST_F(ForceQuitMonitorTest, APendingShowIsReportedOnceAtTheNextStart) {
    // The detail is JSON kept as a string inside the record; in the reported event it appears as a
    // nested object.
    WriteRecord(R"({"adsEvent":{"reason":"watch_videoads","detail":"{\"ad_source\":\"a\"}"}})");
    {
        // Scoped so that this monitor is gone before the next one starts, as it would be between
        // two runs.
        ForceQuitMonitor monitor;
        monitor.Init();
        EXPECT_EQ(Sent(), std::vector<std::string>{
                              R"(force_quit {"reason":"watch_videoads","detail":{"ad_source":"a"}})"});
        // Cleared on disk at once, not at the next pause.
        EXPECT_EQ(RecordText(), R"({"adsEvent":{"reason":"","detail":""}})");
    }
    ForceQuitMonitor next;
    next.Init();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ForceQuitMonitorTest, NothingPendingIsReportedAsNothing) {
    // These stand for no file, no entry, a null entry, a blank reason and a record cut off midway.
    // A blank reason counts as nothing pending even when a detail is present.
    for (const char* text : {"", R"({})", R"({"adsEvent":null})",
                             R"({"adsEvent":{"reason":"  ","detail":"x"}})", R"({"adsEvent":{"reason":)"}) {
        SCOPED_TRACE(text);
        fs::remove(RecordPath());
        if (*text) WriteRecord(text);
        ForceQuitMonitor monitor;
        monitor.Init();
        EXPECT_TRUE(Sent().empty());
    }
}

TEST_F(ForceQuitMonitorTest, LearnsOfShowsFromTheEventsThePipelineSends) {
    // Init is not called here: constructing the monitor is enough for it to hear events from the
    // pipeline.
    ForceQuitMonitor monitor;
    KelQTX::Analytics::LogEvent("videoads_show_called");
    // Logging only queues the event, so the monitor learns of the show when Sent() processes the
    // queue.
    EXPECT_FALSE(monitor.localData().HasPending());
    EXPECT_EQ(Sent(), std::vector<std::string>{"videoads_show_called {}"});
    // Must hold before adsEvent is dereferenced on the next line.
    ASSERT_TRUE(monitor.localData().HasPending());
    EXPECT_EQ(monitor.localData().adsEvent->reason, "watch_videoads");
    KelQTX::Analytics::LogEvent("videoads_finish");
    // Called for its processing of the queue; the returned events are not needed.
    Sent();
    EXPECT_FALSE(monitor.localData().HasPending());
}

TEST_F(ForceQuitMonitorTest, ReadsParameterTextTrimmedAndLowerCased) {
    // A number is turned into text, so 12 gives "12". A key with an empty payload falls back to
    // the default just as a missing key does.
    const QTXDictionary parameters{{"a", std::string("  MiXed ")}, {"n", 12}, {"none", engine::Payload{}}};
    EXPECT_EQ(ForceQuitMonitor::GetStringValueOrDefault(parameters, "a", "d"), "mixed");
    EXPECT_EQ(ForceQuitMonitor::GetStringValueOrDefault(parameters, "n", "d"), "12");
    EXPECT_EQ(ForceQuitMonitor::GetStringValueOrDefault(parameters, "none", "d"), "d");
    EXPECT_EQ(ForceQuitMonitor::GetStringValueOrDefault(parameters, "missing", "d"), "d");
}

}  // namespace
}  // namespace QTX
