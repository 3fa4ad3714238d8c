/*
 * Raises the mediation service's ad callbacks by hand and reads back which analytics and
 * attribution events come out, with which parameters. Each test attaches the listeners, sets
 * whatever context it needs, invokes a callback or dispatches a not-ready event, and then looks
 * the event up by name. The shared context supplies song, location and reward, so it has to be
 * filled before the event is raised. One test goes through the ad module's own show call instead,
 * so that user data passed to a show travels with it.
 */
#include "startup/Ads/AdEventTracking_IronSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/tests/support/LogCapture.h"
#include "services_sdk/Ad/AdShowReadyStatus.h"
#include "services_sdk/Core/QTXInternal.h"
#include "startup/tests/AdAdapterTest.h"

namespace {

using Startup::AdEventTracking_IronSource;
using Params = std::vector<std::pair<std::string, std::string>>;

class AdEventTrackingTest : public startup_test::AdAdapterTest {
protected:
    void SetUp() override {
        AdAdapterTest::SetUp();
        StartSdk();
        // Only the name is set here. The song's id and unlock type stay unset, which lets a test
        // check that keys without a value are left out.
        QTX::KelQTX::Context().SetSongName("Neon Nights");
    }

    // Announcing this adapter is what makes the tracking subscribe to the mediation callbacks.
    // Until then an opened interstitial yields no fullads_show.
    static void Attach() { AdEventTracking_IronSource::OnAdapterReady(QTX::KelQTX::AdapterID::IronSource); }
    static bool Has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // Gives the first match. An empty optional means the key is absent, which differs from a key
    // present with empty text, so EXPECT_FALSE on the result proves that a key was dropped.
    static std::optional<std::string> Value(const Params& params, const std::string& key) {
        for (const auto& [name, value] : params) {
            if (name == key) return value;
        }
        return std::nullopt;
    }
    // The names of the parameters in order, without the pipeline's own device id.
    static std::vector<std::string> Keys(const Params& params) {
        std::vector<std::string> keys;
        for (const auto& [name, value] : params) {
            if (name != "kel_device_id") keys.push_back(name);
        }
        return keys;
    }
    // Starts from a copy of the service's default ad, so fields such as network and currency keep
    // known values and only unit and revenue vary. A nullopt stands for data the mediation did not
    // deliver, not for empty text or zero.
    AdInfoPtr Impression(std::optional<std::string> unit, std::optional<double> revenue) const {
        auto ad = std::make_shared<AdInfo>(AdInfo{engine::AdMediationService::DefaultAd()});
        ad->adUnit = std::move(unit);
        ad->revenue = revenue;
        return ad;
    }
};

TEST_F(AdEventTrackingTest, ListensOnlyOnceTheAdAdapterIsAnnouncedAndStartsOnce) {
    AdEventTracking_IronSource::AutoStart();
    const auto ad = Impression("interstitial", 0.01);
    mediation->interstitialOpened.Invoke(ad);
    // Another adapter's announcement must not attach the listeners, so the callback is tried once
    // before it and once after it.
    AdEventTracking_IronSource::OnAdapterReady(QTX::KelQTX::AdapterID::AppsFlyer);
    mediation->interstitialOpened.Invoke(ad);
    EXPECT_FALSE(Has(AnalyticsEvents(), "fullads_show"));

    Attach();
    // A repeated announcement must not subscribe again: with two subscriptions the single callback
    // below would count 2 instead of 1.
    Attach();
    mediation->interstitialOpened.Invoke(ad);
    const auto events = AnalyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "fullads_show"), 1) << "listeners are attached once";

    engine::testing::LogCapture log;
    // AutoStart already ran at the top of this test, so this call has to be recognised as a repeat
    // and logged.
    AdEventTracking_IronSource::AutoStart();
    EXPECT_TRUE(log.Contains("AdEventTracking_IronSource already init!"));
}

TEST_F(AdEventTrackingTest, AnOpenedInterstitialSendsItsSongNameAndTheAttributionOnlyDisplayedEvent) {
    Attach();
    QTX::KelQTX::Context().SetLocation("result_screen");
    mediation->interstitialOpened.Invoke(Impression("interstitial", 0.01));
    const auto shown = Parameters("fullads_show");
    ASSERT_TRUE(shown);
    EXPECT_EQ(Value(*shown, "song_name"), "Neon Nights");
    EXPECT_FALSE(Value(*shown, "song_cxr_id")) << "the context has no song id";
    EXPECT_FALSE(Value(*shown, "song_unlock_type"));
    EXPECT_EQ(Value(*shown, "connection"), "online");
    EXPECT_EQ(Value(*shown, "location"), "result_screen");
    EXPECT_EQ(Value(*shown, "mediation"), "ironsource");
    EXPECT_EQ(Value(*shown, "accumulated_count"), "1") << "an accumulated event";

    // The two names are split by destination: fullads_show goes to analytics and
    // af_inters_displayed to attribution. Each is checked for presence on its own side and absence
    // on the other.
    EXPECT_FALSE(Has(AnalyticsEvents(), "af_inters_displayed"));
    const auto attribution = AttributionEvents();
    EXPECT_TRUE(Has(attribution, "af_inters_displayed"));
    EXPECT_FALSE(Has(attribution, "fullads_show"));
    // The check above already proved that at least one matching event exists, so this loop cannot
    // pass merely by finding nothing to look at.
    for (const auto& event : engine::OutsideServices::Attribution()->events()) {
        if (event.name != "af_inters_displayed") continue;
        for (const auto& [key, value] : event.values)
            EXPECT_EQ(key, "kel_device_id") << "no parameters of its own";
    }
}

TEST_F(AdEventTrackingTest, TheShowsUserDataWinsOverTheContextAndTheDefaults) {
    Attach();
    QTX::KelQTX::Context().SetLocation("result_screen");
    mediation->LoadInterstitial();
    auto userData = std::make_shared<QTX::QTXDictionary>();
    // Each key tests a different rival: location is also in the context, mediation has the default
    // "ironsource", and offer is unknown to both and must simply pass through.
    userData->Set("location", std::string("daily_bonus"));
    userData->Set("mediation", std::string("waterfall"));
    userData->Set("offer", std::string("o7"));
    ASSERT_TRUE(QTX::KelQTX::Ads::ShowInterstitial({}, "", userData));
    // The opened callback comes some time after the show call returns, so the test steps until the
    // event is there. If the limit runs out, the ASSERT below reports it.
    StepUntil([&] { return Parameters("fullads_show").has_value(); }, 30);
    const auto shown = Parameters("fullads_show");
    ASSERT_TRUE(shown);
    EXPECT_EQ(Value(*shown, "location"), "daily_bonus");
    EXPECT_EQ(Value(*shown, "mediation"), "waterfall");
    EXPECT_EQ(Value(*shown, "offer"), "o7");
    const auto called = Parameters("fullads_show_called");
    ASSERT_TRUE(called);
    EXPECT_EQ(Value(*called, "count_in_session"), "1");
    EXPECT_TRUE(Value(*called, "time_diff_last_fire"));
}

TEST_F(AdEventTrackingTest, AnImpressionSendsItsRevenueEventsAndTheUnitsOwnByLetterCase) {
    Attach();
    struct Case {
        std::optional<std::string> unit;
        const char* extra;
    };
    // The mixed-case and upper-case units must still be recognised, while a banner or a missing
    // unit gets only the two general events.
    const Case cases[] = {{std::nullopt, nullptr},
                          {"Rewarded_Video", "videoads_impression"},
                          {"banner", nullptr},
                          {"INTERSTITIAL", "fullads_impression"}};
    for (const Case& c : cases) {
        // Recorded events pile up over the cases, so the earlier ones are counted first and cut
        // off below. What remains is this case's output, compared in exact order with the unit's
        // own event last.
        const size_t before = AnalyticsEvents().size();
        mediation->impressionDataReady.Invoke(Impression(c.unit, 0.02));
        auto events = AnalyticsEvents();
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(before));
        std::vector<std::string> expected{"ad_impression", "ad_impression_kel"};
        if (c.extra) expected.emplace_back(c.extra);
        EXPECT_EQ(events, expected) << c.unit.value_or("no unit");
    }
    // Four ad_impression events have been sent by now. The lookup gives the latest, which is why
    // the format checked below is that of the last case.
    const auto impression = Parameters("ad_impression");
    ASSERT_TRUE(impression);
    EXPECT_EQ(Keys(*impression),
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_format", "ad_unit_name", "currency",
                                        "value", "auction_id", "ab", "country", "instance_id", "precision",
                                        "ironsource_key"}))
        << "the fields the SDK left out are dropped";
    EXPECT_EQ(Value(*impression, "ad_platform"), "ironSource");
    EXPECT_EQ(Value(*impression, "ad_format"), "INTERSTITIAL") << "as received";
    EXPECT_EQ(Value(*impression, "ad_source"), "unityads");
    EXPECT_EQ(Value(*impression, "currency"), "USD");
    EXPECT_EQ(Value(*impression, "value"), "0.02");
    EXPECT_EQ(Value(*impression, "ironsource_key"), "************234")
        << "the app key is masked to its last quarter";
}

TEST_F(AdEventTrackingTest, AnImpressionWithoutRevenueSendsZeroAndRaisesNoRevenueHook) {
    Attach();
    std::vector<std::pair<std::string, double>> hook;
    auto& revenueHook = QTX::QTXInternal::_onAdImpression();
    revenueHook += engine::Delegate<std::string, std::string, double>::Lambda(
        [&hook](const std::string& network, const std::string& mediationName, double revenue) {
            hook.emplace_back(network + "/" + mediationName, revenue);
        });

    // Missing revenue still produces the analytics event with "0.0", but the revenue hook stays
    // silent, so attribution gets no zero-value record.
    mediation->impressionDataReady.Invoke(Impression("interstitial", std::nullopt));
    const auto free = Parameters("ad_impression");
    ASSERT_TRUE(free);
    EXPECT_EQ(Value(*free, "value"), "0.0");
    EXPECT_TRUE(hook.empty());
    EXPECT_TRUE(engine::OutsideServices::Attribution()->adRevenues().empty());

    mediation->impressionDataReady.Invoke(Impression("interstitial", 0.015));
    ASSERT_EQ(hook.size(), 1u);
    // Network and mediation name were joined with a slash in the lambda, so this one comparison
    // covers both texts and the amount.
    EXPECT_EQ(hook[0], std::make_pair(std::string("unityads/IronSource"), 0.015));
    ASSERT_EQ(engine::OutsideServices::Attribution()->adRevenues().size(), 1u)
        << "the attribution adapter hears it";

    // Nothing at all for missing data.
    const size_t before = AnalyticsEvents().size();
    // Both handlers receive a null ad here and must return without sending; the unchanged event
    // count shows it.
    mediation->impressionDataReady.Invoke(nullptr);
    mediation->interstitialReady.Invoke(nullptr);
    EXPECT_EQ(AnalyticsEvents().size(), before);
}

TEST_F(AdEventTrackingTest, AReadyInterstitialSendsItsRevenueKeysAsAPlainEvent) {
    Attach();
    mediation->interstitialReady.Invoke(Impression("interstitial", 0.03));
    const auto ready = Parameters("fullads_request_success");
    ASSERT_TRUE(ready);
    EXPECT_EQ(Value(*ready, "ad_format"), "interstitial");
    // These are fields that fullads_show carries in the opened-interstitial test; their absence
    // marks this event as sent without the common parameters.
    for (const char* key : {"connection", "location", "mediation", "accumulated_count"})
        EXPECT_FALSE(Value(*ready, key)) << key;
}

TEST_F(AdEventTrackingTest, ANotReadyShowSendsItsReason) {
    Attach();
    // The reward comes from the shared context, so it is set before the dispatch. Both events are
    // sent with it in place, yet only the rewarded one may report it.
    QTX::KelQTX::Context().SetReward("free_1");
    auto& dispatcher = QTX::KelQTX::dispatcher();
    // Not-ready events travel through the SDK's dispatcher instead of the mediation callbacks. The
    // status is wrapped in std::any, which gives it back only as this exact enum type.
    dispatcher.Dispatch(QTX::KelQTX::Event::REWARD_VIDEO_SHOW_NOT_READY,
                        {std::any(QTX::AdShowReadyStatus::NoInternet)});
    dispatcher.Dispatch(QTX::KelQTX::Event::INTER_SHOW_NOT_READY,
                        {std::any(QTX::AdShowReadyStatus::TimeOut)});
    const auto rewarded = Parameters("videoads_show_notready");
    ASSERT_TRUE(rewarded);
    EXPECT_EQ(Value(*rewarded, "reason"), "no_internet");
    EXPECT_EQ(Value(*rewarded, "reward"), "free_1");
    const auto interstitial = Parameters("fullads_show_notready");
    ASSERT_TRUE(interstitial);
    EXPECT_EQ(Value(*interstitial, "reason"), "timeout");
    EXPECT_FALSE(Value(*interstitial, "reward")) << "interstitials carry no reward";

    EXPECT_EQ(AdEventTracking_IronSource::GetReason(QTX::AdShowReadyStatus::Wifi3GDisabled),
              "wifi3g_disabled");
    // None has no reason word and maps to empty text.
    EXPECT_EQ(AdEventTracking_IronSource::GetReason(QTX::AdShowReadyStatus::None), "");
}

TEST_F(AdEventTrackingTest, WithoutALocationTheKeyIsDroppedWithThePipelinesWarning) {
    Attach();
    engine::testing::LogCapture log;
    // No location was set in this test. The click event must still go out, only without that key,
    // and the drop must leave a warning in the log.
    mediation->rewardedClicked.Invoke(Impression("rewarded_video", 0.01));
    const auto clicked = Parameters("videoads_click");
    ASSERT_TRUE(clicked);
    EXPECT_FALSE(Value(*clicked, "location"));
    EXPECT_TRUE(log.Contains("[Analytics] parameter value should not be null!"));
}

}  // namespace
