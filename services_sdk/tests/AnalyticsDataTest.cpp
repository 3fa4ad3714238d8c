/*
 * Tests what the analytics module keeps on disk: event totals, funnel signatures and the migration
 * log in the AnalyticsData file, and a table of sent events per session. Tests log events, call
 * Pump to have them processed, and call QTXFileUtils::Shutdown before they look at the data file.
 * Others write that file first, or call Migrate and MergeData, to see how existing totals are
 * treated.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/App/Application.h"
#include "platform/App/SystemInfo.h"
#include "platform/tests/support/TestFiles.h"
#include "services_sdk/tests/AnalyticsTest.h"

namespace QTX::testing {
namespace {

using Analytics = KelQTX::Analytics;
using ::testing::ElementsAre;
namespace fs = std::filesystem;
using engine::testing::ReadFile;

fs::path SdkFile(const std::string& name) {
    return fs::path(QTXFileUtils::basePath()) / name;
}

TEST_F(AnalyticsTest, TheDataFileIsCompactJsonWithItsKeysInOrder) {
    AddAdapter("A");
    Analytics::LogFunnelEvent("fn_tutorial", QTXDictionary{}, "sig_1");
    Analytics::LogEvent("song_start");
    Analytics::LogEvent("song_start");
    Pump();
    QTXFileUtils::Shutdown();
    // The whole text is compared, so member order, missing spaces and default values are part of
    // the format. Two "song_start" events share one entry with the total 2, and the funnel event
    // is counted besides leaving its signature. The migration log is written even when nothing was
    // migrated.
    EXPECT_EQ(
        ReadFile(SdkFile("AnalyticsData")),
        R"({"funnelSignatures":["sig_1"],"migrationLog":{"deviceId":"","appVersion":"","kelQTXVersion":"",)"
        R"("count":0},"eventDetails":[{"eventName":"fn_tutorial","totalCount":1},)"
        R"({"eventName":"song_start","totalCount":2}]})");
}

TEST_F(AnalyticsTest, TheDataIsLoadedOnceAndADuplicateNameKeepsItsFirstEntry) {
    // Must come before the first Analytics call that needs the data, because the file is loaded
    // once.
    QTXFileUtils::Save(
        "AnalyticsData",
        R"({"eventDetails":[{"eventName":"a","totalCount":3},{"eventName":"a","totalCount":9}]})", true);
    // The first entry's total of 3 counts, not 9 and not the sum 12.
    EXPECT_EQ(Analytics::GetAccumulatedCount("a", false), 3);
    // With true the count leaves out the total loaded from the file.
    EXPECT_EQ(Analytics::GetAccumulatedCount("a", true), 0);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Duplicated eventName <a> entry found in AnalyticData!"));
    // The duplicate is ignored by lookups but still counted in the list.
    EXPECT_EQ(Analytics::localData().totalEventDetailCount(), 2);
    Analytics::localData().BuildCache();
    EXPECT_TRUE(Logged(engine::LogType::Warning, "BuildCache should be called once!"));
    // A known name is refused with null and a warning.
    EXPECT_EQ(Analytics::localData().AddEventDetail({"a", 1, 0}), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "EventName <a> existed!"));
}

TEST_F(AnalyticsTest, ABrokenDataFileLeavesEmptyDataThatTheNextSaveReplaces) {
    QTXFileUtils::Save("AnalyticsData", "{not json", true);
    auto adapter = AddAdapter("A");
    // Loads the broken file; the answer has to be a plain false, not an exception.
    EXPECT_FALSE(Analytics::HasSent("x"));
    Analytics::LogEvent("x");
    Pump();
    QTXFileUtils::Shutdown();
    EXPECT_THAT(ReadFile(SdkFile("AnalyticsData")),
                ::testing::HasSubstr(R"({"eventName":"x","totalCount":1})"));
}

TEST_F(AnalyticsTest, WithoutAutoFlushTheDataIsWrittenOnlyOnRequest) {
    _config->analytics.autoFlushEventDetail = false;
    AddAdapter("A");
    Analytics::LogEvent("x");
    Pump();
    QTXFileUtils::Shutdown();
    // Not even Shutdown writes the data when automatic flushing is off.
    EXPECT_FALSE(fs::exists(SdkFile("AnalyticsData")));
    Analytics::FlushEventDetails();
    QTXFileUtils::Shutdown();
    EXPECT_TRUE(fs::exists(SdkFile("AnalyticsData")));
    // A manual flush is silent while automatic flushing is off; the same call warns once it is on.
    EXPECT_TRUE(Lines(engine::LogType::Warning).empty());
    _config->analytics.autoFlushEventDetail = true;
    Analytics::FlushEventDetails();
    EXPECT_TRUE(
        Logged(engine::LogType::Warning,
               "[Analytics] This function FlushEventDetails() is not supposed to be called manually!"));
}

TEST_F(AnalyticsTest, MigrationSumsOnceThenOnlyCountsAndReportsTheSecond) {
    engine::SystemInfo::setDeviceUniqueIdentifier("device-9");
    engine::Application::setVersion("1.4.0");
    auto adapter = AddAdapter("A");
    Analytics::LogEvent("a");
    Pump();
    const std::vector<std::string> signatures{"s1"};
    const std::vector<std::pair<std::string, int32_t>> counts{{"a", 5}, {"b", 2}};
    EXPECT_FALSE(Analytics::HasMigrated());
    // "a" was sent once and the migrated 5 is added, giving 6; "b" was unknown and takes its 2 as
    // it is.
    Analytics::Migrate(&signatures, &counts);
    EXPECT_TRUE(Analytics::HasMigrated());
    EXPECT_EQ(Analytics::GetAccumulatedCount("a", false), 6);
    EXPECT_EQ(Analytics::GetAccumulatedCount("b", false), 2);
    EXPECT_TRUE(Analytics::HasSentSignature("s1"));
    // A reference, so the later checks of log.count see the changes made by further migrations.
    const auto& log = Analytics::localData().migrationLog;
    EXPECT_EQ(log.deviceId, "device-9");
    EXPECT_EQ(log.appVersion, "1.4.0");
    EXPECT_EQ(log.kelQTXVersion, "0.2.92");
    EXPECT_EQ(log.count, 1);

    // The same data again is consistent and changes nothing; different totals bump the count only.
    const std::vector<std::pair<std::string, int32_t>> same{{"a", 6}, {"b", 2}};
    // After the first migration the given totals are compared with the summed ones, so 6 and 2
    // match and the count stays 1.
    Analytics::Migrate(&signatures, &same);
    EXPECT_EQ(log.count, 1);
    // Here "a" is 5 against the stored 6, so the count rises to 2 while the total stays 6. Null
    // signatures are accepted.
    Analytics::Migrate(nullptr, &counts);
    EXPECT_EQ(log.count, 2);
    EXPECT_EQ(Analytics::GetAccumulatedCount("a", false), 6);
    Analytics::Migrate(nullptr, &counts);
    EXPECT_EQ(log.count, 3);
    Pump();
    const auto events = adapter->events();
    // One event is the "a" logged at the start. The other is a single migration_error, although
    // two migrations differed.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].name, "migration_error");
    EXPECT_EQ(JsonUtils::DictionaryToJson(events[1].parameters, false, true),
              R"({"device_id":"device-9","app_version":"1.4.0","kelqtx_version":"0.2.92"})");
}

TEST_F(AnalyticsTest, MergeDataReportsWhatDiffers) {
    const std::vector<std::string> signatures{"s1"};
    const std::vector<std::pair<std::string, int32_t>> counts{{"a", 5}};
    // The flags are bits that can be combined; the casts are needed because a scoped enum has no |
    // of its own.
    EXPECT_EQ(static_cast<int>(Analytics::MergeData(&signatures, &counts, false)),
              static_cast<int>(Analytics::IntegrityFlag::NewFunnel) |
                  static_cast<int>(Analytics::IntegrityFlag::NewEvent));
    const std::vector<std::pair<std::string, int32_t>> other{{"a", 4}};
    // "s1" and "a" are known by now, so the differing count is the one thing reported. The stored
    // 5 is kept, not replaced by 4 or summed to 9.
    EXPECT_EQ(Analytics::MergeData(&signatures, &other, false), Analytics::IntegrityFlag::DifferentCount);
    EXPECT_EQ(Analytics::GetAccumulatedCount("a", false), 5);
    EXPECT_EQ(Analytics::MergeData(nullptr, nullptr, true), Analytics::IntegrityFlag::Ok);
}

TEST_F(AnalyticsTest, TheSessionStatFileHasAHeaderAndOneRowPerEventSent) {
    _config->analytics.enableEventStat = true;
    auto first = AddAdapter("A");
    // Keeps "only_a" from adapter B, so its row below lists A alone.
    AddAdapter("B")->NeverSend = {"only_a"};
    ASSERT_NE(Analytics::sessionStat(), nullptr);
    const std::string fileName = Analytics::sessionStat()->fileName();
    EXPECT_TRUE(std::regex_match(fileName, std::regex(R"(SessionStat_\d{6}_\d{6}\.tsv)"))) << fileName;
    // "t" is a string that holds JSON; in the row it appears as a nested object, not as a quoted
    // string.
    Analytics::LogEvent("both", QTXDictionary{{"n", 1}, {"t", std::string(R"({"x":1})")}});
    Analytics::LogEvent("only_a");
    Pump();
    Analytics::LogEvent("both");
    Pump();
    // Read without a Shutdown, so the rows must be in the file once Pump returns. An event without
    // parameters still gets an empty object.
    EXPECT_EQ(ReadFile(SdkFile(fileName)),
              "EventName\tAdapters\tParameters\n"
              "both\tA,B\t{\"n\":1,\"t\":{\"x\":1}}\n"
              "only_a\tA\t{}\n"
              "both\tA,B\t{}\n");
}

TEST(SessionStatNameTest, IsNamedAfterTheLocalTimeOfCreation) {
    // std::tm counts years from 1900 and months from 0, so 126 and 0 mean January 2026, written as
    // "2601".
    std::tm time{};
    time.tm_year = 126;
    time.tm_mon = 0;
    time.tm_mday = 5;
    time.tm_hour = 7;
    time.tm_min = 8;
    time.tm_sec = 9;
    EXPECT_EQ(KelQTX::Analytics::SessionStat::FileNameFor(time), "SessionStat_260105_070809.tsv");
}

}  // namespace
}  // namespace QTX::testing
