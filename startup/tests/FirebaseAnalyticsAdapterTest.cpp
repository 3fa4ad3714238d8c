/*
 * Checks how analytics calls are held back until the platform's dependency check answers, and what
 * becomes of them. AutoStart registers the check as a start-up hook, RunHooks starts it, and calls
 * made meanwhile wait; an available platform gets them in order, while a failed check drops them.
 * InitSDK then turns the answer into the adapter's status. The analytics service records what
 * reaches it, so the tests compare that record with the calls they made on the adapter.
 */
#include "startup/Adapters/FirebaseAnalyticsAdapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Services/OutsideServices.h"
#include "platform/tests/support/LogCapture.h"
#include "services_sdk/Core/KelQTXUserProfile.h"
#include "startup/Adapters/FirebaseHook.h"
#include "startup/tests/OutsideAdapterTest.h"

using namespace Startup;

namespace {

using engine::AnalyticsParameter;
using engine::DependencyStatus;
using engine::ServiceCompletion;

class FirebaseAnalyticsAdapterTest : public startup_test::OutsideAdapterTest {
protected:
    // The base has to run first, because it provides the config that the adapter is taken from.
    void SetUp() override {
        OutsideAdapterTest::SetUp();
        analytics = engine::OutsideServices::Analytics();
        adapter = config->FirebaseAnalytics;
    }

    // The platform's check answers when the test says, with this status.
    void CheckAnswersLater(DependencyStatus status) {
        engine::AnalyticsService::Settings settings;
        // Manual leaves the check open until CompletePending is called, which gives a test time to
        // make calls before the answer.
        settings.dependencyCheck.completion = ServiceCompletion::Manual;
        settings.dependencyStatus = status;
        analytics->Configure(settings);
    }

    // What load time does: the check as a start-up hook, then the adapter's registration.
    static void AutoStart() {
        FirebaseHook::AutoStart();
        FirebaseAnalyticsAdapter::AutoStart();
    }

    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics->events())
            names.push_back(event.name);
        return names;
    }

    std::shared_ptr<engine::AnalyticsService> analytics;
    std::shared_ptr<FirebaseAnalyticsAdapter> adapter;
};

TEST_F(FirebaseAnalyticsAdapterTest, CallsBeforeTheCheckArriveAfterItInOrderWithTheirTypes) {
    CheckAnswersLater(DependencyStatus::Available);
    AutoStart();
    const auto hooksDone = RunHooks();
    // The four values cover the conversions checked below: float widens to Double, int becomes
    // Long, and bool and string become Text. 0.25 has an exact binary form, so it can be compared
    // for equality after the widening.
    adapter->LogEvent("first", {{"rate", 0.25f}, {"count", 3}, {"flag", true}, {"name", std::string("x")}});
    adapter->SetUserProperty("tier", "gold");
    adapter->LogEvent("second", {});
    EXPECT_TRUE(analytics->events().empty());
    EXPECT_FALSE(*hooksDone) << "start-up waits for the check";

    analytics->CompletePending();
    EXPECT_TRUE(*hooksDone);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"first", "second"}));
    // A local copy of the events keeps the parameters reference below valid whatever events()
    // returns.
    const auto events = analytics->events();
    const auto& parameters = events[0].parameters;
    ASSERT_EQ(parameters.size(), 4u);
    EXPECT_EQ(parameters[0].kind, AnalyticsParameter::Kind::Double);
    EXPECT_EQ(parameters[0].doubleValue, 0.25);
    EXPECT_EQ(parameters[1].kind, AnalyticsParameter::Kind::Long);
    EXPECT_EQ(parameters[1].longValue, 3);
    EXPECT_EQ(parameters[2].kind, AnalyticsParameter::Kind::Text);
    EXPECT_EQ(parameters[2].text, "true");
    EXPECT_EQ(parameters[3].text, "x");
    EXPECT_TRUE(analytics->events()[1].parameters.empty())
        << "an event without parameters goes by name alone";
    EXPECT_EQ(analytics->Details("SetUserProperty"), std::vector<std::string>{"tier=gold"});

    adapter->InitSDK();
    EXPECT_TRUE(adapter->IsReady());
    adapter->LogEvent("third", {{"k", 1}});
    EXPECT_EQ(EventNames().back(), "third") << "once available, calls go straight through";
}

TEST_F(FirebaseAnalyticsAdapterTest, AFailedCheckLeavesTheAdapterFailedAndDeliversNothing) {
    CheckAnswersLater(DependencyStatus::UnavailableMissing);
    AutoStart();
    const auto hooksDone = RunHooks();
    // This is the one call waiting when the check fails, hence the count of 1 in the log line
    // about dropped calls.
    adapter->LogEvent("before", {{"k", 1}});
    engine::testing::LogCapture log;
    analytics->CompletePending();
    EXPECT_TRUE(*hooksDone) << "start-up goes on";
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Could not resolve all Firebase dependencies UnavailableMissing"));
    EXPECT_TRUE(log.Contains("1 waiting calls dropped"));

    adapter->InitSDK();
    EXPECT_EQ(adapter->status(), QTX::Status::Failed);
    adapter->LogEvent("after", {{"k", 1}});
    adapter->SetUserId("user-1");
    EXPECT_TRUE(analytics->events().empty());
    EXPECT_TRUE(analytics->Details("SetUserId").empty());
    // Nothing is kept for later either.
    FirebaseAnalyticsAdapter::ProcessDelayedActions(DependencyStatus::Available);
    EXPECT_TRUE(analytics->events().empty());
}

TEST_F(FirebaseAnalyticsAdapterTest, InitialisationHandsOverCollectionUserIdAndPseudoId) {
    // Collection is switched off before InitSDK, which hands the flag to the service. The check is
    // not set to Manual here, so it has answered by the time RunHooks returns.
    adapter->enableAnalyticsCollection = false;
    AutoStart();
    RunHooks();
    adapter->InitSDK();
    EXPECT_TRUE(adapter->IsReady());
    EXPECT_EQ(analytics->collectionEnabled(), false);
    EXPECT_EQ(QTX::KelQTX::User().PseudoId(), engine::AnalyticsService::Settings{}.instanceIdValue);
    EXPECT_EQ(analytics->userId(), QTX::KelQTX::User().UserId());
    // Without this, the comparison above would also pass if neither side had an id.
    EXPECT_FALSE(analytics->userId().empty());

    // Later user ids follow; an empty one is ignored.
    QTX::KelQTX::NotifyUserIdChanged("user-2");
    QTX::KelQTX::NotifyUserIdChanged("");
    EXPECT_EQ(analytics->userId(), "user-2");
}

TEST_F(FirebaseAnalyticsAdapterTest, AFailedInstanceIdRequestIsWarnedAndHandsOnAnEmptyId) {
    engine::AnalyticsService::Settings settings;
    settings.instanceId.succeeds = false;
    analytics->Configure(settings);
    engine::testing::LogCapture log;
    // The start value differs from the expected empty text, so a callback with an empty id can be
    // told from no callback at all.
    std::string received = "unset";
    adapter->GetAnalyticsInstanceID([&](std::string id) { received = std::move(id); });
    EXPECT_EQ(received, "");
    EXPECT_TRUE(log.Contains(
        engine::LogType::Warning,
        "[FirebaseAnalytics] Get Firebase analytics instanceId exception: " + settings.instanceIdFailure));
}

TEST_F(FirebaseAnalyticsAdapterTest, EventsOfOneCountShareOneArray) {
    // The returned list is a view of an array kept for its number of parameters. Building "b"
    // writes into the array that first still looks at, so first[0] goes from 1 to 7. A list
    // therefore has to be used before the next one with the same count is built; the single entry
    // of "c" gets another array.
    const auto first = FirebaseAnalyticsAdapter::CreateParameterList("a", {{"x", 1}, {"y", 2}, {"z", 3}});
    const AnalyticsParameter* array = first.data();
    EXPECT_EQ(first[0].longValue, 1);
    const auto second = FirebaseAnalyticsAdapter::CreateParameterList("b", {{"x", 7}, {"y", 8}, {"z", 9}});
    EXPECT_EQ(second.data(), array);
    EXPECT_EQ(first[0].longValue, 7) << "the second event overwrites the first's entries";
    EXPECT_NE(FirebaseAnalyticsAdapter::CreateParameterList("c", {{"x", 1}}).data(), array);
}

TEST_F(FirebaseAnalyticsAdapterTest, AnUnsupportedValueIsWarnedAndSentAsText) {
    engine::testing::LogCapture log;
    // uint8_t is not among the accepted types. The value 4 becomes the digit text "4" and not the
    // character with code 4.
    const auto parameters = FirebaseAnalyticsAdapter::CreateParameterList("e", {{"small", uint8_t{4}}});
    EXPECT_EQ(parameters[0].kind, AnalyticsParameter::Kind::Text);
    EXPECT_EQ(parameters[0].text, "4");
    EXPECT_TRUE(log.Contains("[FirebaseAnalytics] unsupported parameter value type <"));
    EXPECT_TRUE(log.Contains("> (expecting int, long, float, double, bool or string)"));
}

TEST_F(FirebaseAnalyticsAdapterTest, ListenersAfterTheCheckHearItAtOnceAndOnlyOnce) {
    CheckAnswersLater(DependencyStatus::UnavailableUpdating);
    FirebaseHook::AutoStart();
    std::vector<DependencyStatus> heard;
    // One delegate is kept and passed in twice: before the answer, the second registration adds
    // nothing. Once the check has run, registering calls the delegate at once, which makes the
    // count 2.
    const auto listener = engine::Delegate<DependencyStatus>::Owned(
        this, [&heard](DependencyStatus status) { heard.push_back(status); });
    FirebaseHook::OnCheckDependenciesComplete(listener);
    FirebaseHook::OnCheckDependenciesComplete(listener);
    RunHooks();
    analytics->CompletePending();
    EXPECT_EQ(heard, std::vector<DependencyStatus>{DependencyStatus::UnavailableUpdating});
    FirebaseHook::OnCheckDependenciesComplete(listener);
    EXPECT_EQ(heard.size(), 2u);
    // Having checked and being available are separate facts: an answer has come, but it was not
    // Available.
    EXPECT_TRUE(FirebaseHook::hasChecked);
    EXPECT_FALSE(FirebaseHook::IsAvailable());
}

}  // namespace
