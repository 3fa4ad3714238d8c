/*
 * Measures, in engine time, when the result popup's claim button fades back in and takes input
 * around an interstitial. The fixture opens the ad pacing through the shared remote config and a
 * new profile. Each test then hands its mediation settings to StartAds, which also loads the ad,
 * and ShowPopup samples the button's canvas group once a frame into a Timeline. Settings have to
 * be chosen before StartAds, and the profile's last show time tells afterwards whether a show was
 * counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/Time.h"
#include "platform/UI/Button.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/tests/support/LogCapture.h"
#include "screens/UI/Popups/GameResultPopup.h"
#include "startup/Ads/AdEventTracking_IronSource.h"
#include "startup/tests/AdAdapterTest.h"

namespace {

using GameSettings::DayDiffRuleTrigger;
using Screens::GameResultPopup;

// 2025-01-01 01:00 UTC.
constexpr int64_t kPopupCreatedAt = 1'735'693'200;

// The result popup's claim button behind an interstitial the pacing lets through, over the ad-mediation
// stand-in: when the claim fades back in and when it takes input, in seconds after the popup's show began.
class GameResultPopupAdTest : public startup_test::AdAdapterTest {
protected:
    struct Timeline {
        std::optional<double> fadeStart;
        std::optional<double> usable;
        bool hiddenAtOnce = false;
    };

    void SetUp() override {
        AdAdapterTest::SetUp();
        auto& ads = GameSettings::RemoteConfigDocument::FirebaseConfig.interstitial_ads_config;
        ads.is_ad_enabled = true;
        ads.firstRuleTrigger.song_start_unique = 1;
        ads.dayDiffRuleTrigger = {DayDiffRuleTrigger{0, 60, 20}};
        StartProfile(kPopupCreatedAt)->Progression->AddSongToPlayedList("s1");
    }
    void TearDown() override {
        // The config is static and outlives the fixture, so the pacing opened in SetUp would leak
        // into later tests without this reset.
        GameSettings::RemoteConfigDocument::FirebaseConfig = GameSettings::FirebaseConfig();
        AdAdapterTest::TearDown();
    }

    void StartAds(engine::AdMediationService::Settings settings) {
        mediation->Configure(settings);
        StartSdk();
        Startup::AdEventTracking_IronSource::OnAdapterReady(QTX::KelQTX::AdapterID::IronSource);
        mediation->LoadInterstitial();
        Step(2);
    }

    // Shows the popup and steps up to ten seconds.
    Timeline ShowPopup() {
        engine::GameObject* claim = engine::GameObject::Create("ClaimButton");
        claim->AddComponent<engine::ui::Button>();
        auto* group = claim->AddComponent<engine::CanvasGroup>();
        auto* popup = engine::GameObject::Create("GameResultPopup")->AddComponent<GameResultPopup>();
        // The popup is built in code, so its button group is wired by hand before OnBeforeShow
        // uses it.
        popup->_canvasClaimButton = group;
        const double start = engine::Time::timeAsDouble();
        popup->OnBeforeShow();
        Timeline timeline;
        // Read before any frame is stepped, so the hiding has to happen inside OnBeforeShow
        // itself.
        timeline.hiddenAtOnce = group->alpha() == 0 && !group->interactable();
        // 600 frames are ten seconds at 60 a second. If the button stays locked that long, usable
        // remains empty and the tests' assertions report it.
        for (int frame = 0; frame < 600 && !timeline.usable; ++frame) {
            Step();
            // Taken after the step, so a time can be up to one frame late, about 0.017 seconds,
            // well inside the tolerance of 0.1.
            const double at = engine::Time::timeAsDouble() - start;
            if (!timeline.fadeStart && group->alpha() > 0) timeline.fadeStart = at;
            if (!timeline.usable && group->interactable()) timeline.usable = at;
        }
        return timeline;
    }

    int32_t LastShowTime() const { return Profile::Instance()->Progression->LastInterstitialAdTime; }
};

TEST_F(GameResultPopupAdTest, AThreeSecondAdBringsTheClaimBackFadingAtFiveSecondsAndUsableAtSix) {
    engine::AdMediationService::Settings settings;
    settings.showSeconds = 3;
    StartAds(settings);
    const Timeline timeline = ShowPopup();
    EXPECT_TRUE(timeline.hiddenAtOnce);
    ASSERT_TRUE(timeline.fadeStart && timeline.usable);
    // With a three-second ad the fade begins two seconds after the ad's length has passed, and
    // input follows a further second later.
    EXPECT_NEAR(*timeline.fadeStart, 5.0, 0.1);
    EXPECT_NEAR(*timeline.usable, 6.0, 0.1);
    EXPECT_GT(LastShowTime(), 0) << "the show is recorded in the pacing counters";
}

TEST_F(GameResultPopupAdTest, AnAdThatNeverClosesTimesOutAndTheClaimIsBackByEightSecondsWithoutAShow) {
    engine::testing::LogCapture logs;
    engine::AdMediationService::Settings settings;
    settings.closes = false;
    StartAds(settings);
    const Timeline timeline = ShowPopup();
    ASSERT_TRUE(timeline.usable);
    EXPECT_NEAR(*timeline.fadeStart, 7.0, 0.1);
    EXPECT_LE(*timeline.usable, 8.1);
    EXPECT_TRUE(logs.Contains(engine::LogType::Warning,
                              "[GameResultPopup] Interstitial ad timeout, continuing without ad"));
    // Zero is the value expected of the new profile, so a show that timed out must leave the
    // pacing counter untouched.
    EXPECT_EQ(LastShowTime(), 0);
}

}  // namespace
