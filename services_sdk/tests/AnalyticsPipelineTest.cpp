/*
 * Follows events from LogEvent through their options, the queue and the routing to recording
 * adapters, and checks what arrives, what is logged and what is counted. Two parameterised suites
 * cover the parameter rules and the routes that reach no adapter; single tests cover counters,
 * funnels, predicates, listeners and immediate sending. The usual order is to add adapters, log
 * events, call Pump, and only then read adapters and counters. Restart drops the module's memory
 * between two halves of a test, so what is still known afterwards came from the saved data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/App/Application.h"
#include "services_sdk/Core/KelQTXUserProfile.h"
#include "services_sdk/Utils/JsonUtils.h"
#include "services_sdk/tests/AnalyticsTest.h"

namespace QTX::testing {
namespace {

using Analytics = KelQTX::Analytics;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Comparing the JSON text checks keys, values, value types and order in one step.
std::string Json(const QTXDictionary& parameters) {
    return JsonUtils::DictionaryToJson(parameters, false, true);
}

// Keys run from k0 to k(count - 1) and each value equals its index, so the last key of
// Numbered(26) is k25.
QTXDictionary Numbered(int count) {
    QTXDictionary parameters;
    for (int i = 0; i < count; ++i)
        parameters.Set("k" + std::to_string(i), i);
    return parameters;
}

// Parameters: what reaches the adapter and which warning explains the difference.
struct ParamCase {
    // Used as the test's name, so it must be unique within the suite and hold only letters, digits
    // and underscores.
    const char* label;
    // A list of pairs rather than a dictionary, so that a case can hand over the same key twice.
    std::vector<Analytics::Pair> pairs;
    std::string expectedJson;
    // Empty means that no warning at all may be logged, not merely that none is expected.
    std::string warning;
};

class AnalyticsParamTest : public AnalyticsTest, public ::testing::WithParamInterface<ParamCase> {};

TEST_P(AnalyticsParamTest, KeepsTheParametersTheRulesAllow) {
    auto adapter = AddAdapter("A");
    Analytics::LogEvent("e", GetParam().pairs);
    Pump();
    // Stops the test here when nothing arrived; the next line would otherwise index an empty list.
    ASSERT_EQ(adapter->events().size(), 1u);
    EXPECT_EQ(Json(adapter->events()[0].parameters), GetParam().expectedJson);
    if (GetParam().warning.empty())
        EXPECT_TRUE(Lines(engine::LogType::Warning).empty());
    else
        EXPECT_TRUE(Logged(engine::LogType::Warning, GetParam().warning)) << GetParam().warning;
}

// Exactly at the length limit. One more character makes 101, the value is cut back to these 100,
// and the warning quotes the uncut text.
const std::string k100(100, 'v');

// A bad parameter costs only itself, never the event: a null value is left out while "b" still
// arrives, and a blank key leaves an event with an empty map. For a duplicate key the first value
// wins, so a=1 stays and a=2 is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsParamTest,
    ::testing::Values(
        ParamCase{"null",
                  {{"a", engine::Payload()}, {"b", 2}},
                  R"({"b":2})",
                  "[Analytics] parameter value should not be null!\nEvent <e> { a : null, ... }\n"},
        ParamCase{"blank_key",
                  {{" ", 1}},
                  "{}",
                  "[Analytics] parameter name should not be null or empty!\nEvent <e> { \"\" : 1, ... }\n"},
        ParamCase{"duplicate", {{"a", 1}, {"a", 2}}, R"({"a":1})", "Duplicated key: a. Event name: e!"},
        ParamCase{"hundred", {{"a", k100}}, R"({"a":")" + k100 + R"("})", ""},
        ParamCase{
            "hundred_and_one",
            {{"a", k100 + "w"}},
            R"({"a":")" + k100 + R"("})",
            "[Analytics] parameter value length = 101 > 100 chars!\nEvent <e> { a : " + k100 + "w, ... }\n"}),
    [](const auto& info) { return std::string(info.param.label); });

// The limit is 25 and parameters are kept in the order given, so k0 to k24 arrive and k25, the
// 26th, is reported and left out.
TEST_F(AnalyticsTest, TheTwentySixthParameterIsDropped) {
    auto adapter = AddAdapter("A");
    Analytics::LogEvent("e", Numbered(26));
    Pump();
    ASSERT_EQ(adapter->events().size(), 1u);
    EXPECT_EQ(adapter->events()[0].parameters.size(), 25u);
    EXPECT_FALSE(adapter->events()[0].parameters.ContainsKey("k25"));
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Exceeded key: k25. Event name: e!"));
}

TEST_F(AnalyticsTest, WithTwentyFiveCallerParametersTheDeviceIdAndCountAreTheOnesDropped) {
    KelQTX::User().SetKelDeviceId("dev-1a2b");
    auto adapter = AddAdapter("A");
    // The caller's 25 parameters use up the limit, and the device id and the count are added after
    // them, so both are dropped with a warning each. Event "f" brings one parameter and has room
    // for both, which also shows their order.
    Analytics::LogEvent("e", Numbered(25)).SetAsAccumulated(false);
    Analytics::LogEvent("f", Numbered(1)).SetAsAccumulated(false);
    Pump();
    const auto events = adapter->events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(Json(events[0].parameters), Json(Numbered(25)));
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Exceeded key: kel_device_id. Event name: e!"));
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Exceeded key: accumulated_count. Event name: e!"));
    EXPECT_EQ(Json(events[1].parameters), R"({"k0":0,"kel_device_id":"dev-1a2b","accumulated_count":1})");
}

// Routing cases that reach no adapter: the lines of each, and nothing is counted.
struct RouteCase {
    const char* label;
    std::vector<std::string> adapterIds;
    bool sendByDefault;
    // Empty means that OnlyTo is not called, so the adapters' own settings decide.
    std::vector<std::string> onlyTo;
    // The full set of errors: the test also compares the number of error lines, so an extra one
    // fails the case. Warnings are only checked for presence.
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

class AnalyticsRouteTest : public AnalyticsTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(AnalyticsRouteTest, AnEventNoAdapterGetsIsLoggedAndNotCounted) {
    std::vector<std::shared_ptr<RecordingAnalyticsAdapter>> adapters;
    for (const auto& id : GetParam().adapterIds)
        adapters.push_back(AddAdapter(id, GetParam().sendByDefault));
    {
        // The builder goes out of scope before Pump, just as a temporary would at the end of its
        // statement.
        const auto builder = Analytics::LogEvent("e", QTXDictionary{{"a", 1}});
        if (!GetParam().onlyTo.empty()) builder.OnlyTo(GetParam().onlyTo);
    }
    Pump();
    for (const auto& adapter : adapters)
        EXPECT_TRUE(adapter->events().empty());
    for (const auto& error : GetParam().errors)
        EXPECT_TRUE(Logged(engine::LogType::Error, error)) << error;
    for (const auto& warning : GetParam().warnings)
        EXPECT_TRUE(Logged(engine::LogType::Warning, warning)) << warning;
    EXPECT_EQ(Lines(engine::LogType::Error).size(), GetParam().errors.size());
    // No adapter took the event, so neither the sent mark nor the stored total may have moved.
    EXPECT_FALSE(Analytics::HasSent("e"));
    EXPECT_EQ(Analytics::GetAccumulatedCount("e", false), 0);
}

// The line ends with the event's options as JSON. All stand at their defaults because these cases
// set none.
const std::string kSkipped =
    "Event <e> has been skipped (no matching Adapter)\n"
    R"({"funnelSignature":"","accumulated":false,"withinSession":false,"doNotIncreaseCounter":false,"overrideConfig":false})";

// Asking for an id that is not registered gives an error listing the known adapters and then a
// warning. The other two cases never name an adapter and end in the same "skipped" error, whether
// the adapter declines by default or none exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticsRouteTest,
    ::testing::Values(RouteCase{"only_to_absent",
                                {"A", "B"},
                                true,
                                {"X"},
                                {"Cannot send event <e> to <X>. Analytics adapter for <X> is not available.\n"
                                 "listAdapters (2): [A,B]"},
                                {"Event <e> is skipped because no adapter is valid."}},
                      RouteCase{"not_by_default", {"AppsFlyer"}, false, {}, {kSkipped}, {}},
                      RouteCase{"no_adapter", {}, true, {}, {kSkipped}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnalyticsTest, OnlyToOverridesTheAdaptersOwnListsAndCanBeSetOnce) {
    auto attribution = AddAdapter("AppsFlyer", false);
    auto analytics = AddAdapter("FirebaseAnalytics");
    // The first OnlyTo wins and the second only warns. "e" therefore reaches the adapter that
    // sends nothing by default and misses the one that does.
    Analytics::LogEvent("e").OnlyTo({"AppsFlyer"}).OnlyTo({"FirebaseAnalytics"});
    // Except has already fixed the routing, so this OnlyTo is refused as well and gives the second
    // of the two warnings counted below.
    Analytics::LogEvent("f").Except({"FirebaseAnalytics"}).OnlyTo({"FirebaseAnalytics"});
    // This adapter does not send by default, so its own list is what lets "g" through.
    attribution->AlwaysSend = {"g"};
    Analytics::LogEvent("g");
    Pump();
    // Except's routing stays: "f" reaches every adapter but the excluded one, whatever its own lists say.
    EXPECT_THAT(attribution->names(), ElementsAre("e", "f", "g"));
    EXPECT_THAT(analytics->names(), ElementsAre("g"));
    EXPECT_EQ(std::ranges::count(Lines(engine::LogType::Warning), "KelQTX OnlyTo() can only be set once!"),
              2);
}

TEST_F(AnalyticsTest, OnlyToBeforeAnyAdapterAcceptsEveryId) {
    // With no adapter registered there is no list to check the id against, so "A" is stored
    // without an error, unlike the absent "X" in the routing cases. The builder is kept in a
    // variable so that its record can be read directly.
    const auto builder = Analytics::LogEvent("e", QTXDictionary{});
    builder.OnlyTo({"A"});
    ASSERT_NE(builder.record()->allowAdapterIds, nullptr);
    EXPECT_TRUE(builder.record()->allowAdapterIds->contains("A"));
    EXPECT_TRUE(Lines(engine::LogType::Error).empty());
}

TEST_F(AnalyticsTest, AccumulatedCountsFollowTheTotalOrTheRun) {
    auto adapter = AddAdapter("A");
    for (int i = 0; i < 2; ++i)
        Analytics::LogEvent("e", QTXDictionary{}).SetAsAccumulated(false);
    Pump();
    // The totals are saved before the memory is dropped. The total goes on from 2 while the count
    // for the run starts again at 0.
    Restart();
    Analytics::LogEvent("e", QTXDictionary{}).SetAsAccumulated(false);
    Analytics::LogEvent("e", QTXDictionary{}).SetAsAccumulated(true);
    // This event is sent but raises neither counter, so it reports the total as it stands, 4 and
    // not 5. Full trace: totals 1 and 2, restart, total 3, run count 2 (total now 4), then 4
    // again.
    Analytics::LogEvent("e", QTXDictionary{}).SkipAccumulatedCount().SetAsAccumulated(false);
    Pump();
    std::vector<std::string> counts;
    for (const auto& event : adapter->events())
        counts.push_back(event.parameters.Find("accumulated_count")->ToString());
    EXPECT_THAT(counts, ElementsAre("1", "2", "3", "2", "4"));
    EXPECT_EQ(Analytics::GetAccumulatedCount("e", false), 4);
    EXPECT_EQ(Analytics::GetAccumulatedCount("e", true), 2);
}

TEST_F(AnalyticsTest, ACallerSuppliedCountOverwritesTheStoredTotal) {
    auto adapter = AddAdapter("A");
    for (int i = 0; i < 6; ++i)
        Analytics::LogEvent("e");
    // Six sends bring the total to 6. The 40 given here replaces it instead of being added, so the
    // next event reports 41.
    Analytics::LogEvent("e", QTXDictionary{{"accumulated_count", 40}});
    Analytics::LogEvent("e").SetAsAccumulated(false);
    Pump();
    EXPECT_EQ(adapter->events().back().parameters.Find("accumulated_count")->Get<int32_t>(), 41);
    EXPECT_EQ(Analytics::GetAccumulatedCount("e", false), 41);
}

TEST_F(AnalyticsTest, AFunnelEventIsSentOncePerInstallWhateverThePredicateSays) {
    auto adapter = AddAdapter("A");
    // Refuses every event, and the rule on the next line asks for a count of 5 that is never
    // reached. The funnel event passes both, while "plain" is held back by the predicate.
    Analytics::SetLogEventCondition([](const Analytics::EventParams&) { return false; });
    Analytics::SetSendAtCount("fn_step", {{5}, false, false, ""});
    Analytics::LogFunnelEvent("fn_step", QTXDictionary{}, "");
    Analytics::LogFunnelEvent("fn_step", QTXDictionary{}, "");
    Analytics::LogEvent("plain");
    Pump();
    Restart();
    // The signature was saved before the restart, so this third call sends nothing either.
    Analytics::LogFunnelEvent("fn_step", QTXDictionary{}, "");
    Pump();
    EXPECT_THAT(adapter->names(), ElementsAre("fn_step"));
    EXPECT_TRUE(Analytics::HasSentSignature("fn_step"));
    EXPECT_FALSE(Analytics::HasSent("plain"));
    // Events held back by the predicate or by a known signature are not reported as errors.
    EXPECT_TRUE(Lines(engine::LogType::Error).empty());
}

TEST_F(AnalyticsTest, ASecondPredicateWarnsAndReplacesTheFirst) {
    auto adapter = AddAdapter("A");
    Analytics::SetLogEventCondition([](const Analytics::EventParams&) { return false; });
    // Had both predicates applied together, the first would still refuse "yes". Its arrival shows
    // that the second took over completely.
    Analytics::SetLogEventCondition(
        [](const Analytics::EventParams& record) { return record.eventName != "no"; });
    Analytics::LogEvent("yes");
    Analytics::LogEvent("no");
    Pump();
    EXPECT_THAT(adapter->names(), ElementsAre("yes"));
    EXPECT_TRUE(Logged(engine::LogType::Warning,
                       "LogEventCondition has already set! Please make sure to call it once."));
}

TEST_F(AnalyticsTest, AThrowingAdapterLosesNothingForTheOthersAndCountsOnlyHandedOverEvents) {
    auto failing = AddAdapter("A");
    failing->failWith = "service down";
    Analytics::LogEvent("e");
    Pump();
    EXPECT_TRUE(Logged(engine::LogType::Error, "[Analytics] Adapter <A> failed to log event <e>:"));
    // The only adapter threw, so the event counts as taken by nobody and ends like one without a
    // matching adapter.
    EXPECT_TRUE(Logged(engine::LogType::Error, "Event <e> has been skipped (no matching Adapter)"));
    EXPECT_FALSE(Analytics::HasSent("e"));

    auto working = AddAdapter("B");
    std::vector<std::string> sent;
    Analytics::AddOnEventSent(Analytics::EventSentCallback::Lambda(
        [&sent](const std::string& name, const QTXDictionary&) { sent.push_back(name); }));
    Analytics::LogEvent("e");
    Analytics::LogEvent("f");
    Pump();
    EXPECT_THAT(working->names(), ElementsAre("e", "f"));
    EXPECT_THAT(sent, ElementsAre("e", "f"));
    // "e" was logged twice, but the first attempt reached no adapter, so the total is 1 and not 2.
    EXPECT_EQ(Analytics::GetAccumulatedCount("e", false), 1);
}

TEST_F(AnalyticsTest, ABlankNameIsRefusedAndTheRestOfTheQueueIsSent) {
    auto adapter = AddAdapter("A");
    Analytics::LogEvent("", QTXDictionary{{"a", 1}});
    Analytics::LogEvent("  ");
    Analytics::LogEvent("after");
    Pump();
    EXPECT_THAT(adapter->names(), ElementsAre("after"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "[Analytics] Event name should not be null or empty!"));
    // Only "after" has a stored entry; the two refused names left none behind.
    EXPECT_EQ(Analytics::localData().totalEventDetailCount(), 1);
}

TEST_F(AnalyticsTest, OnlyTheNameOverloadLogsTheQueuedLineAndANullMapIsNoParameters) {
    _config->common.logLevel = LogLevel::Verbose;
    auto adapter = AddAdapter("A");
    Analytics::LogEvent("a");
    Analytics::LogEvent("b", nullptr);
    Pump();
    EXPECT_TRUE(Logged(engine::LogType::Log, "Queued Event <a>"));
    // The overload that takes parameters queues "b" without this line even when the argument is
    // null, so a missing line does not mean that nothing was queued.
    EXPECT_FALSE(Logged(engine::LogType::Log, "Queued Event <b>"));
    ASSERT_EQ(adapter->events().size(), 2u);
    EXPECT_TRUE(adapter->events()[1].parameters.empty());
}

// A listener that fails stops the chain for that event only; events queued while a step runs go out in it.
TEST_F(AnalyticsTest, ListenersRunInOrderAndWhatTheyQueueIsSentInTheSameStep) {
    auto adapter = AddAdapter("A");
    std::vector<std::string> first, last;
    Analytics::AddOnEventSent(
        Analytics::EventSentCallback::Lambda([&first](const std::string& name, const QTXDictionary&) {
            first.push_back(name);
            // Queued while Pump is already running. The single Pump below has to deliver it too,
            // or "follow_up" would not arrive in this test.
            if (name == "start") Analytics::LogEvent("follow_up");
        }));
    Analytics::AddOnEventSent(
        Analytics::EventSentCallback::Lambda([](const std::string& name, const QTXDictionary&) {
            // For "start" the first listener has already run and the last one is skipped. For
            // "follow_up" nothing is thrown and all three run, which is why the last list holds
            // only that name.
            if (name == "start") throw std::runtime_error("listener broke");
        }));
    Analytics::AddOnEventSent(Analytics::EventSentCallback::Lambda(
        [&last](const std::string& name, const QTXDictionary&) { last.push_back(name); }));
    Analytics::LogEvent("start");
    Pump();
    EXPECT_THAT(adapter->names(), ElementsAre("start", "follow_up"));
    EXPECT_THAT(first, ElementsAre("start", "follow_up"));
    EXPECT_THAT(last, ElementsAre("follow_up"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "listener broke"));
    // The event was handed to the adapter before the listeners ran, so a failing listener does not
    // undo its sent mark.
    EXPECT_TRUE(Analytics::HasSent("start"));
}

TEST_F(AnalyticsTest, AnImmediateEventIsSentBeforeThePumpAndListedOnesQueuedNormallyAreStillSent) {
    auto adapter = AddAdapter("A");
    Analytics::LogEvent("ad_impression", QTXDictionary{{"value", 0.5}}).LogImmediately();
    EXPECT_THAT(adapter->names(), ElementsAre("ad_impression"));
    Analytics::LogEvent("fullads_impression", QTXDictionary{});
    Pump();
    EXPECT_THAT(adapter->names(), ElementsAre("ad_impression", "fullads_impression"));
    // The whole error list is compared, so the event sent with LogImmediately must not have logged
    // this line. The other one is reported but still delivered by Pump.
    EXPECT_EQ(Lines(engine::LogType::Error),
              (std::vector<std::string>{"KelQTX This event 'fullads_impression' must be sent immediately by "
                                        "KelQTX.Analytics.LogEvent(eventName).LogImmediately()"}));
}

TEST_F(AnalyticsTest, TheAnalyticsLogShowsCountsAndParameters) {
    auto adapter = AddAdapter("A");
    Analytics::SetEnableAnalyticsLog(true);
    Analytics::LogEvent("e", QTXDictionary{{"a", 1}});
    Pump();
    EXPECT_TRUE(
        Logged(engine::LogType::Log, "[Analytics] Event <e> (in session: 1, total: 1)\n{\n\"a\":1\n}"));
}

TEST_F(AnalyticsTest, SendAtCountRulesChooseTheCountsAndNameTheEvent) {
    auto adapter = AddAdapter("A");
    // Only a sent event raises the count. The first call finds 0, which is listed, and goes out as
    // level_001; the other three find 1, which is not listed, so the count never gets to 2.
    Analytics::SetSendAtCount("level", {{0, 2}, false, true, "000"});
    for (int i = 0; i < 4; ++i)
        Analytics::LogEvent("level");
    Pump();
    // Sent at counts 0 and 2 before the event; the name carries the count after it.
    EXPECT_THAT(adapter->names(), ElementsAre("level_001"));
    EXPECT_EQ(Analytics::GetAccumulatedCount("level", false), 1);
}

TEST_F(AnalyticsTest, UserPropertiesAndListsGoToTheAdaptersById) {
    auto first = AddAdapter("A");
    auto second = AddAdapter("B");
    Analytics::SetUserProperty("tier", "gold");
    // Properties reach the adapters at once, without Pump.
    EXPECT_EQ(first->userProperties(), (std::vector<std::pair<std::string, std::string>>{{"tier", "gold"}}));
    EXPECT_EQ(second->userProperties(), first->userProperties());
    // The unknown id "Nope" does not keep the list from reaching "B".
    Analytics::OnlyBanEvents({"x"}, {"B", "Nope"});
    Analytics::OnlyAllowEvents({"y"}, {"A"});
    EXPECT_THAT(second->NeverSend, ElementsAre("x"));
    EXPECT_THAT(first->AlwaysSend, ElementsAre("y"));
}

TEST_F(AnalyticsTest, TheErrorDetailWritesMissingAndBlankValues) {
    EXPECT_EQ(EventParamsExtension::GetEventErrorDetail("e", "k", engine::Payload()),
              "Event <e> { k : null, ... }\n");
    // A blank key and a value holding only a space are both written as an empty pair of quotes,
    // while a missing value is written as the word null.
    EXPECT_EQ(EventParamsExtension::GetEventErrorDetail("e", "", std::string(" ")),
              "Event <e> { \"\" : \"\", ... }\n");
    EXPECT_EQ(EventParamsExtension::AppendEventErrorDetail("m", "e", "k", 3),
              "m\nEvent <e> { k : 3, ... }\n");
}

TEST_F(AnalyticsTest, TheConnectionOptionTellsWifiFromCarrierData) {
    auto adapter = AddAdapter("A");
    engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Analytics::LogEvent("e").AttachParam_InternetConnectionStatus();
    // Both events are pumped after this change, yet the first still says "online", so the
    // connection is read when the option is attached and not when the event is sent. The word
    // tells Wi-Fi from carrier data: "offline" here does not mean there is no network.
    engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    Analytics::LogEvent("e").AttachParam_InternetConnectionStatus().AttachParam_TimeDiffLastFire();
    Pump();
    const auto events = adapter->events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(Json(events[0].parameters), R"({"connection":"online"})");
    EXPECT_EQ(Json(events[1].parameters), R"({"connection":"offline","time_diff_last_fire":0})");
}

}  // namespace
}  // namespace QTX::testing
