/*
 * Tests the comparison of events with their declared parameters. Declarations builds an asset with
 * some faulty entries; the parameterised test checks one event against it per case and compares
 * the report text. The remaining tests cover warnings about the declarations themselves and the
 * switch that turns the checks on in the event pipeline.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Serialization/JsonSerializer.h"
#include "services_sdk/Analytics/AnalyticQualityAsset.h"
#include "services_sdk/tests/AnalyticsTest.h"

namespace QTX::testing {
namespace {

using Analytics = KelQTX::Analytics;

// The repeats and the type 7 are deliberate. First entries must win: the second "score" expects a
// string and the second "song_end" declares no parameters, so using either would make the
// conforming case fail.
std::shared_ptr<AnalyticQualityAsset> Declarations() {
    auto asset = std::make_shared<AnalyticQualityAsset>();
    engine::JsonSerializer::FromJsonOverwrite(R"({"lstEvent":[
        {"eventName":"song_end","lstParam":[
            {"paramName":"song_id","type":0},
            {"paramName":"score","type":1},
            {"paramName":"accuracy","type":2},
            {"paramName":"combo","type":1,"isOptional":true},
            {"paramName":"score","type":0}]},
        {"eventName":"song_end","lstParam":[]},
        {"eventName":"odd","lstParam":[{"paramName":"p","type":7}]}]})",
                                              *asset);
    return asset;
}

struct QualityCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique.
    const char* label;
    QTXDictionary parameters;
    // The report's lines after its first; empty when the event conforms.
    std::vector<std::string> findings;
};

class AnalyticQualityTest : public AnalyticsTest, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(AnalyticQualityTest, ReportsEachDifferenceOnce) {
    const auto asset = Declarations();
    // The same event is checked three times, yet one report is expected.
    for (int i = 0; i < 3; ++i)
        asset->CheckEventQuality("song_end", GetParam().parameters);
    std::vector<std::string> reports;
    // The faulty declarations log warnings of their own, so only quality reports are collected.
    for (const auto& line : Lines(engine::LogType::Warning)) {
        if (line.find("Analytics quality violation") != std::string::npos) reports.push_back(line);
    }
    if (GetParam().findings.empty()) {
        EXPECT_TRUE(reports.empty());
        return;
    }
    // The findings form one multi-line warning, so their order and wording count.
    std::string expected = "KelQTX Analytics quality violation found for event <song_end>";
    for (const auto& finding : GetParam().findings)
        expected += "\n" + finding;
    EXPECT_EQ(reports, std::vector<std::string>{expected});
}

// Whole numbers pass for a real parameter (accuracy 1) and int64_t for an integer one, but a float
// does not. The optional "combo" is absent in each case and is not reported. Missing parameters
// come first in declared order, then undeclared ones in the order sent.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticQualityTest,
    ::testing::Values(
        QualityCase{"conforms", {{"song_id", "s1"}, {"score", 10}, {"accuracy", 1}}, {}},
        QualityCase{"real_as_double", {{"song_id", "s1"}, {"score", int64_t{10}}, {"accuracy", 0.5}}, {}},
        QualityCase{"float_for_integer",
                    {{"song_id", "s1"}, {"score", 1.5f}, {"accuracy", 0.5}},
                    {"[X] score. Input type Single, Expected type: Integer."}},
        QualityCase{"number_for_string",
                    {{"song_id", 3}, {"score", 1}, {"accuracy", 0.5}},
                    {"[X] song_id. Input type Int32, Expected type: String."}},
        QualityCase{"missing_and_extra",
                    {{"song_id", "s1"}, {"kel_device_id", "d-1"}, {"accumulated_count", 2}},
                    {"[-] score", "[-] accuracy", "[+] kel_device_id", "[+] accumulated_count"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnalyticsTest, QualityDeclarationsWarnAboutRepeatsUnknownEventsAndTypes) {
    const auto asset = Declarations();
    asset->CheckEventQuality("nope", {});
    // Asking twice for an undeclared event must log it once, as the count below checks.
    asset->CheckEventQuality("nope", {});
    asset->CheckEventQuality("odd", {{"p", 1}});
    EXPECT_EQ(std::ranges::count(Lines(engine::LogType::Warning),
                                 "KelQTX Event not found in AnalyticQuality: nope"),
              1);
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Duplicate event: song_end"));
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Unsupported EventParam type: + 7"));
}

TEST_F(AnalyticsTest, ThePipelineChecksSentEventsOnlyWhenEnabled) {
    AddAdapter("A");
    _config->analytics.quality.qualityAsset = Declarations();
    Analytics::LogEvent("unlisted");
    // Lets the first event through while the checks are still off, before the switch is set.
    Pump();
    EXPECT_FALSE(Logged(engine::LogType::Warning, "AnalyticQuality"));
    _config->analytics.quality.enable = true;
    Analytics::LogEvent("unlisted");
    // Gives each required parameter, so the finding comes from accumulated_count, which
    // SetAsAccumulated adds and "song_end" does not declare. The check therefore sees parameters
    // added after the caller's own.
    Analytics::LogEvent("song_end", QTXDictionary{{"song_id", "s1"}, {"score", 1}, {"accuracy", 1.0}})
        .SetAsAccumulated(false);
    Pump();
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Event not found in AnalyticQuality: unlisted"));
    EXPECT_TRUE(Logged(engine::LogType::Warning, "[+] accumulated_count"));
}

}  // namespace
}  // namespace QTX::testing
