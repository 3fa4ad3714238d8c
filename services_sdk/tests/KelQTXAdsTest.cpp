/*
 * Plays out interstitial, rewarded and banner flows against a scripted mediation and a frame loop
 * that the tests advance by hand. A show request returns a handle or nothing, waits if no ad is
 * ready, reaches the mediation at the end of a frame and then delivers one boolean result through
 * the delegate made by RecordResult(). The scripted logic's onShow stands for the mediation: it
 * runs when the ad is shown and fires the callbacks that decide the result. Tests then compare
 * _results with the logged event lines, the saved statistics and the adapter's calls. Since
 * nothing advances without Step(), how many frames a test runs before an expectation is part of
 * what it checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "platform/App/Application.h"
#include "platform/Audio/AudioListener.h"
#include "platform/Loop/Time.h"
#include "platform/Serialization/JsonSerializer.h"
#include "services_sdk/Ad/AdExtension.h"
#include "services_sdk/Ad/AdsData.h"
#include "services_sdk/Core/KelQTXAds.h"
#include "services_sdk/tests/AdTestSupport.h"

namespace QTX {
namespace {

using engine::LogType;
using engine::NetworkReachability;

class KelQTXAdsTest : public testing::AdTest {};

// A show that cannot find an ad fails once, with its not-ready status, in the frame its wait ends.
struct NotReadyCase {
    // Becomes the suffix of the test's name through the generator lambda, so it must be unique in
    // the suite and hold only letters, digits and underscores.
    const char* name;
    NetworkReachability reachability;
    // Seconds the show may wait for an ad. Zero gives up at the end of the first frame.
    int32_t showTimeout;
    AdShowReadyStatus status;
    // Frames after the call at which the show must have ended, and before which it must not have.
    int endsBy;
    int notBefore;
};

class KelQTXAdsNotReadyTest : public testing::AdTest, public ::testing::WithParamInterface<NotReadyCase> {};

// Brackets the moment of failure. For WaitRunsOut, 119 frames must pass without a result and 3
// more, 122 in all, must bring it.
TEST_P(KelQTXAdsNotReadyTest, FailsOnceWithItsStatus) {
    const NotReadyCase& c = GetParam();
    engine::Application::setInternetReachability(c.reachability);
    adConfig().adShowTimeoutInSecs = c.showTimeout;
    // Keeps the online probe out, so that only the case's reachability and time-out can end the
    // wait.
    adConfig().checkInternet = false;

    ASSERT_TRUE(KelQTX::Ads::ShowInterstitial(RecordResult()));
    EXPECT_TRUE(KelQTX::Ads::IsInterstitialShowing());
    // In the cases where notBefore is 0, this shows that the result is not delivered inside the
    // ShowInterstitial call itself.
    Step(c.notBefore);
    EXPECT_TRUE(_results.empty());
    Step(c.endsBy - c.notBefore);
    ASSERT_EQ(_results, std::vector<bool>{false});
    EXPECT_FALSE(KelQTX::Ads::IsAdShowing());
    EXPECT_EQ(Count("INTER_SHOW_NOT_READY " + std::string(ToString(c.status))), 1);
    EXPECT_EQ(Count("INTER_SHOW_END false"), 1);
    // A show that found no ad logs its end without a begin, so begin and end events do not pair up
    // one to one.
    EXPECT_EQ(Count("INTER_SHOW_BEGIN"), 0);
    const auto& stat = KelQTX::Ads::localData().interstitial;
    EXPECT_EQ(stat.failed, 1);
    EXPECT_EQ(stat.failedTotal, 1);
    EXPECT_EQ(stat.success, 0);
    // About ten seconds of frames, longer than the longest time-out among the cases, so a second
    // callback from a wait still running would be seen.
    Step(600);
    EXPECT_EQ(_results.size(), 1u);
}

// At about sixty frames to the second, a two-second wait ends near frame 120, and 119 and 122
// leave a little slack around it. NoNetwork has five seconds to wait but still ends in its first
// frame: an unreachable network is reported at once and does not use up the time-out.
INSTANTIATE_TEST_SUITE_P(Statuses, KelQTXAdsNotReadyTest,
                         ::testing::Values(
                             // Ends at the end of the frame of the call.
                             NotReadyCase{"NoTimeout", NetworkReachability::ReachableViaLocalAreaNetwork, 0,
                                          AdShowReadyStatus::TimeOut, 1, 0},
                             NotReadyCase{"NoNetwork", NetworkReachability::NotReachable, 5,
                                          AdShowReadyStatus::Wifi3GDisabled, 1, 0},
                             // Two one-second waits of real time.
                             NotReadyCase{"WaitRunsOut", NetworkReachability::ReachableViaCarrierDataNetwork,
                                          2, AdShowReadyStatus::TimeOut, 122, 119}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KelQTXAdsTest, AShowWithoutAnAdEndsAtTheEndOfTheCallsFrame) {
    adConfig().adShowTimeoutInSecs = 0;
    ASSERT_TRUE(KelQTX::Ads::ShowInterstitial(RecordResult()));
    EXPECT_EQ(Count("INTER_SHOW_CALLED"), 1);
    // The result comes later even when the show is bound to fail, which leaves the caller time to
    // attach further callbacks to the returned handle.
    EXPECT_TRUE(_results.empty());
    // The end-of-frame step of the next frame the loop runs.
    Step();
    EXPECT_EQ(_results, std::vector<bool>{false});
    EXPECT_EQ(Count("INTER_SHOW_NOT_READY TimeOut"), 1);
}

TEST_F(KelQTXAdsTest, AWaitingShowGoesOnOnceTheAdIsLoaded) {
    // A negative time-out lets the wait run without end. With the probe off as well, only a loaded
    // ad can finish this show.
    adConfig().adShowTimeoutInSecs = -1;
    adConfig().checkInternet = false;
    inter().onShow = [](testing::TestAdLogic& logic) {
        logic.OnAdShowSucceeded();
        logic.OnAdClosed();
    };
    std::vector<AdShowReadyStatus> statuses;
    auto handle = KelQTX::Ads::ShowInterstitial(RecordResult());
    // Attached after the call has returned, yet the listener still receives WaitForAd, the first
    // status of the show.
    AdExtension::OnAdShowReadyStatus(handle, engine::Delegate<AdShowReadyStatus>::Lambda(
                                                 [&](AdShowReadyStatus s) { statuses.push_back(s); }));
    // The wait starts the load loop, which asks after its first second.
    ASSERT_TRUE(StepUntil([&] { return inter().requests == 1; }, 200));
    EXPECT_EQ(Count("INTER_REQUEST"), 1);
    // Far longer than any wait that was set up by a positive time-out here; the show must still be
    // pending.
    StepSeconds(10);
    EXPECT_TRUE(_results.empty());
    // The mediation answers the outstanding request. The waiting show picks the ad up by itself,
    // with no second call from the game.
    inter().Load();
    ASSERT_TRUE(StepUntil([&] { return !_results.empty(); }, 200));
    EXPECT_EQ(_results, std::vector<bool>{true});
    EXPECT_EQ(statuses, (std::vector{AdShowReadyStatus::WaitForAd, AdShowReadyStatus::Ready}));
    EXPECT_EQ(Count("INTER_SHOW_READY"), 1);
    EXPECT_EQ(Count("INTER_SHOW_BEGIN"), 1);
    EXPECT_EQ(Count("INTER_SHOW_END true"), 1);
    EXPECT_EQ(inter().shows, 1);
    EXPECT_EQ(KelQTX::Ads::localData().interstitial.successTotal, 1);
}

// How the mediation's callbacks decide a shown ad's result.
struct ResultCase {
    const char* name;
    AdType type;
    // Runs at the moment the ad is shown, so the callbacks it fires arrive within the show call,
    // in the order written.
    std::function<void(testing::TestAdLogic&)> onShow;
    // The value the show's delegate must receive, which also decides whether the statistics count
    // a success or a failure.
    bool result;
};

// Names the case in test output instead of printing its bytes.
void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.name;
}

class KelQTXAdsResultTest : public testing::AdTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(KelQTXAdsResultTest, CallbacksDecideTheResult) {
    const ResultCase& c = GetParam();
    auto& logic = c.type == AdType::Interstitial ? inter() : reward();
    // With an ad ready beforehand the show has nothing to wait for, and no load loop is needed.
    logic.ready = true;
    logic.onShow = c.onShow;
    const auto handle = c.type == AdType::Interstitial ? KelQTX::Ads::ShowInterstitial(RecordResult())
                                                       : KelQTX::Ads::ShowRewardedVideo(RecordResult());
    ASSERT_TRUE(handle);
    // Shown at the end of the call's frame.
    Step();
    ASSERT_EQ(logic.shows, 1);
    // More than the one extra frame that a rewarded ad closed without a reward is given before its
    // result is settled.
    Step(3);
    ASSERT_EQ(_results, std::vector<bool>{c.result});
    const auto& stat = KelQTX::Ads::localData().GetStat(c.type);
    // The statistics follow the result and not whether an ad was seen: CloseWithoutReward did show
    // its ad, yet it counts as one failure and no success.
    EXPECT_EQ(stat.successTotal, c.result ? 1 : 0);
    EXPECT_EQ(stat.failedTotal, c.result ? 0 : 1);
    const std::string end = c.type == AdType::Interstitial ? "INTER_SHOW_END" : "REWARD_VIDEO_SHOW_END";
    EXPECT_EQ(Count(end + (c.result ? " true" : " false")), 1);
    EXPECT_FALSE(KelQTX::Ads::IsAdShowing());
}

// An interstitial succeeds on a close alone, even with no open reported. A rewarded ad also needs
// its reward, and a reported failure makes the result false whatever came before it.
INSTANTIATE_TEST_SUITE_P(Callbacks, KelQTXAdsResultTest,
                         ::testing::Values(ResultCase{"InterstitialClosedOnly", AdType::Interstitial,
                                                      [](auto& l) { l.OnAdClosed(); }, true},
                                           ResultCase{"InterstitialFailed", AdType::Interstitial,
                                                      [](auto& l) { l.OnAdShowFailed(); }, false},
                                           ResultCase{"RewardThenClose", AdType::VideoReward,
                                                      [](auto& l) {
                                                          l.OnAdOpen();
                                                          l.OnAdReward();
                                                          l.OnAdClosed();
                                                      },
                                                      true},
                                           ResultCase{"CloseWithoutReward", AdType::VideoReward,
                                                      [](auto& l) { l.OnAdClosed(); }, false},
                                           ResultCase{"RewardedFailedDespiteReward", AdType::VideoReward,
                                                      [](auto& l) {
                                                          // The reward comes first on purpose: the failure
                                                          // after it must still win.
                                                          l.OnAdReward();
                                                          l.OnAdShowFailed();
                                                      },
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Mediations may report the reward after the close, so a close without a reward does not settle
// the result at once. Here the close comes in the first frame, the reward between the frames, and
// the second frame delivers true. Without the late reward the same sequence gives false, as in
// CloseWithoutReward.
TEST_F(KelQTXAdsTest, ARewardInTheFrameAfterTheCloseCounts) {
    reward().ready = true;
    reward().onShow = [](testing::TestAdLogic& l) { l.OnAdClosed(); };
    ASSERT_TRUE(KelQTX::Ads::ShowRewardedVideo(RecordResult()));
    // Shown and closed at the end of this frame; the wait grants one more frame.
    Step();
    EXPECT_TRUE(_results.empty());
    reward().OnAdReward();
    Step();
    EXPECT_EQ(_results, std::vector<bool>{true});
    EXPECT_EQ(KelQTX::Ads::localData().reward.successTotal, 1);
}

TEST_F(KelQTXAdsTest, ASecondShowIsRefusedAndNeverCallsBack) {
    // Lets the first show end within the few frames stepped below, while it is still in progress
    // when the second one is asked for.
    adConfig().adShowTimeoutInSecs = 0;
    int refusedCalls = 0;
    auto data = std::make_shared<QTXDictionary>();
    data->Set("level", 3);
    ASSERT_TRUE(KelQTX::Ads::ShowInterstitial(RecordResult(), "first", data));
    // Compares shared pointers, so the adapter must hold the caller's very dictionary and not an
    // equal copy.
    EXPECT_EQ(_adapter->userData(), data);
    // The null return is the only sign the caller gets. A game that waits for the delegate after a
    // refused show would wait forever.
    EXPECT_FALSE(KelQTX::Ads::ShowRewardedVideo(engine::Delegate<bool>::Lambda([&](bool) { ++refusedCalls; }),
                                                "second"));
    const auto warnings = Lines(LogType::Warning);
    ASSERT_FALSE(warnings.empty());
    // A search with rfind from position 0 can match only at the start, which makes this a prefix
    // test. The elapsed time is 0.00s because no frame has run since the first show.
    EXPECT_EQ(warnings.back().rfind(
                  "KelQTX [AD] ShowRequest IGNORED as another ad is showing (elapsedTime: 0.00s):\n{", 0),
              0u);
    // The dump describes the show in progress and not the refused one: its placement is "first"
    // and its user data holds the level.
    EXPECT_NE(warnings.back().find("\"placementName\": \"first\""), std::string::npos);
    EXPECT_NE(warnings.back().find("\"level\": 3"), std::string::npos);
    Step(5);
    EXPECT_EQ(_results, std::vector<bool>{false});
    EXPECT_EQ(refusedCalls, 0);
    // The user data belongs to one show and is dropped when that show ends.
    EXPECT_FALSE(_adapter->userData());
    // A refused request leaves no trace in the statistics, not even as a call.
    EXPECT_EQ(KelQTX::Ads::localData().reward.callCount, 0);
}

// The finished show must be released before its delegate runs. Otherwise the call made inside the
// delegate would be refused as overlapping, and next would stay null.
TEST_F(KelQTXAdsTest, AResultCallbackMayStartTheNextShow) {
    adConfig().adShowTimeoutInSecs = 0;
    std::shared_ptr<IAdCallback> next;
    ASSERT_TRUE(KelQTX::Ads::ShowInterstitial(engine::Delegate<bool>::Lambda(
        [&](bool) { next = KelQTX::Ads::ShowRewardedVideo(RecordResult()); })));
    Step();
    ASSERT_TRUE(next);
    Step();
    // Holds the second show's result alone, since the first show's delegate starts the next one
    // and records nothing.
    EXPECT_EQ(_results, std::vector<bool>{false});
    EXPECT_EQ(Count("REWARD_VIDEO_SHOW_NOT_READY TimeOut"), 1);
}

// A show whose closing callbacks never come is force-closed after the focused wait once focus came back.
struct WatchdogCase {
    const char* name;
    AdType type;
    // Whether the mediation reports a reward before it falls silent.
    bool rewarded;
    bool result;
};

class KelQTXAdsWatchdogTest : public testing::AdTest, public ::testing::WithParamInterface<WatchdogCase> {};

// The wait for the closing callbacks starts only when focus returns. Thirty seconds in front and
// thirty seconds away change nothing; 4.5 seconds after the return the show is still open, and at
// 5.5 seconds it has been closed.
TEST_P(KelQTXAdsWatchdogTest, ForceClosesAfterTheFocusedTime) {
    const WatchdogCase& c = GetParam();
    auto& logic = c.type == AdType::Interstitial ? inter() : reward();
    logic.ready = true;
    // Opens the ad and may reward it, but never reports a close or a failure, so the show cannot
    // end by itself.
    logic.onShow = [rewarded = c.rewarded](testing::TestAdLogic& l) {
        l.OnAdOpen();
        if (rewarded) l.OnAdReward();
    };
    ASSERT_TRUE(c.type == AdType::Interstitial ? KelQTX::Ads::ShowInterstitial(RecordResult())
                                               : KelQTX::Ads::ShowRewardedVideo(RecordResult()));
    Step();
    // Without leaving the application nothing happens however long the ad stays.
    StepSeconds(30);
    EXPECT_TRUE(_results.empty());
    engine::Application::SetFocused(false);
    // Time spent away must not count towards the wait, or the show would be closed as soon as the
    // player came back.
    StepSeconds(30);
    engine::Application::SetFocused(true);
    StepSeconds(4.5);
    EXPECT_TRUE(_results.empty());
    StepSeconds(1);
    // A forced close is judged like a reported one: an interstitial succeeds, and a rewarded ad
    // succeeds only if its reward had arrived.
    ASSERT_EQ(_results, std::vector<bool>{c.result});
    EXPECT_EQ(Lines(LogType::Error), std::vector<std::string>{"KelQTX Force close the ad"});
    // Late callbacks of the closed show are only warned.
    logic.OnAdClosed();
    EXPECT_EQ(Last(LogType::Warning), "KelQTX [Ad] OnAdClosed() Something wrong - No AdContext");
    EXPECT_EQ(_results.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, KelQTXAdsWatchdogTest,
    ::testing::Values(WatchdogCase{"Interstitial", AdType::Interstitial, false, true},
                      WatchdogCase{"RewardedWithoutReward", AdType::VideoReward, false, false},
                      WatchdogCase{"RewardedWithReward", AdType::VideoReward, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// StopWaitForAd() ends a show that is still waiting and counts it as failed.
TEST_F(KelQTXAdsTest, StoppingTheWaitCancelsTheShow) {
    adConfig().adShowTimeoutInSecs = -1;
    adConfig().checkInternet = false;
    ASSERT_TRUE(KelQTX::Ads::ShowInterstitial(RecordResult()));
    StepSeconds(3);
    EXPECT_EQ(inter().showState(), ShowAdsState::WaitForAd);
    KelQTX::Ads::StopWaitForAd();
    // No frame runs between the stop and this check, so the result is delivered inside
    // StopWaitForAd(). Callers must be ready for their delegate to run during that call.
    EXPECT_EQ(_results, std::vector<bool>{false});
    EXPECT_FALSE(KelQTX::Ads::IsAdShowing());
    EXPECT_EQ(KelQTX::Ads::localData().interstitial.failedTotal, 1);
    EXPECT_EQ(KelQTX::Ads::localData().interstitial.successTotal, 0);
    // The stopped wait never comes back, even once an ad arrives.
    inter().Load();
    StepSeconds(3);
    EXPECT_EQ(_results.size(), 1u);
    EXPECT_EQ(inter().shows, 0);
}

// Both closes arrive before the show has ended, so the second finds the show still there and gets
// its own warning. A close that comes after the end is told apart by the "No AdContext" text.
TEST_F(KelQTXAdsTest, ASecondCloseIsOnlyWarned) {
    inter().ready = true;
    inter().onShow = [](testing::TestAdLogic& l) {
        l.OnAdClosed();
        l.OnAdClosed();
    };
    ASSERT_TRUE(KelQTX::Ads::ShowInterstitial(RecordResult()));
    Step(3);
    EXPECT_EQ(_results, std::vector<bool>{true});
    const auto warnings = Lines(LogType::Warning);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(),
                         "KelQTX [Ad] OnAdClosed() has been called multiple times for the same ad."),
              1);
}

// Attaching the same callback again must not make it run twice. Each delegate is attached in two
// passes, and each may appear in the record once.
TEST_F(KelQTXAdsTest, ExtensionCallbacksAreAttachedOnceToTheCurrentShow) {
    reward().ready = true;
    reward().onShow = [](testing::TestAdLogic& l) {
        l.OnAdOpen();
        l.OnAdReward();
        l.OnAdClicked();
        l.OnAdClosed();
    };
    std::vector<std::string> calls;
    // The owner and the number together identify a delegate. The number is the address of the
    // name's literal, and each call in the loop below passes the same literal in both passes, so
    // the second pass offers equal delegates and not new ones.
    const auto record = [&](const char* name) {
        return engine::Delegate<>::Owned(
            &calls, [&calls, name] { calls.emplace_back(name); }, reinterpret_cast<intptr_t>(name));
    };
    // Started without a result delegate, to show that one attached later through OnAdResult() is
    // served as well.
    auto handle = KelQTX::Ads::ShowRewardedVideo();
    // Created once, outside the loop, so that both passes hand over the same delegate.
    const auto onResult = RecordResult();
    for (int i = 0; i < 2; ++i) {
        AdExtension::OnBeforeAdOpen(handle, record("before"));
        AdExtension::OnAdOpened(handle, record("opened"));
        AdExtension::OnRewardReceived(handle, record("reward"));
        AdExtension::OnAdClicked(handle, record("clicked"));
        AdExtension::OnAdClosed(handle, record("closed"));
        // The handle comes back from the call, so attachments can be chained.
        EXPECT_EQ(AdExtension::OnAdResult(handle, onResult), handle);
    }
    Step(3);
    // The order matters too: the "before" callback precedes the opening, and the others follow the
    // order in which the mediation fired them.
    EXPECT_EQ(calls, (std::vector<std::string>{"before", "opened", "reward", "clicked", "closed"}));
    EXPECT_EQ(_results, std::vector<bool>{true});

    // A null handle is what a refused show returns, so attaching to it must be harmless: it gives
    // null back and logs a warning.
    EXPECT_EQ(AdExtension::OnAdClosed(nullptr, record("none")), nullptr);
    EXPECT_EQ(Last(LogType::Warning), "KelQTX Something wrong:: no AdShowContext");
    // No show in progress: the handle is handed back and nothing is attached.
    EXPECT_EQ(AdExtension::OnAdClosed(handle, record("late")), handle);
}

// The loop works in steps of one second. The first request goes out after about a second, is given
// up after three more, and is repeated a step later. The 1.1-second steps pass one such step with
// some margin but do not reach a second one.
TEST_F(KelQTXAdsTest, TheLoadLoopRetriesAnUnansweredRequestAfterItsTimeOut) {
    adConfig().adLoadTimeoutInSecs = 3;
    inter().StartLoadAd();
    ASSERT_TRUE(StepUntil([&] { return inter().requests == 1; }, 70));
    EXPECT_EQ(inter().loadState(), LoadAdsState::Requesting);
    StepSeconds(3);
    EXPECT_EQ(Last(LogType::Log), "KelQTX [Ad] LoadAdRoutine: RequestAd not responding (timeout) 3 secs");
    // Giving up and asking again are separate steps, so the count has not moved yet although the
    // time-out is already logged.
    EXPECT_EQ(inter().requests, 1);
    StepSeconds(1.1);
    EXPECT_EQ(inter().requests, 2);
    EXPECT_EQ(Count("INTER_REQUEST"), 2);
    inter().Load();
    StepSeconds(1.1);
    // The loop has had a step in which to take up the answer, and it asks for nothing more while
    // the ad is ready.
    EXPECT_EQ(inter().loadState(), LoadAdsState::Ready);
    EXPECT_TRUE(KelQTX::Ads::HasInterstitial());
    // The mediation lost its ad: the stale Ready state is dropped and loading starts over.
    inter().ready = false;
    EXPECT_FALSE(KelQTX::Ads::HasInterstitial());
    StepSeconds(1.1);
    EXPECT_EQ(inter().requests, 3);
}

TEST_F(KelQTXAdsTest, TheLoadLoopWaitsWhileRequestsAreNotAllowed) {
    KelQTX::Ads::allowAdRequest = false;
    reward().StartLoadAd();
    StepSeconds(2.5);
    // Still None while it waits: a second start replaces the loop instead of running two.
    reward().StartLoadAd();
    StepSeconds(2.5);
    // Five seconds in two halves have passed without a request, so the loop keeps checking the
    // switch and does not give up.
    EXPECT_EQ(reward().requests, 0);
    EXPECT_EQ(Last(LogType::Log), "KelQTX [Ad] LoadAdRoutine: allowAdRequest = false");
    KelQTX::Ads::allowAdRequest = true;
    StepSeconds(1.1);
    // Exactly one request shows that a single loop survived the two starts.
    EXPECT_EQ(reward().requests, 1);
    EXPECT_EQ(Count("REWARD_REQUEST"), 1);
    // Once a request is under way a further start is refused, unlike the one above that was made
    // while the state was None.
    reward().StartLoadAd();
    EXPECT_EQ(Last(LogType::Warning), "KelQTX [Ad] StartLoadAd() --> Invalid state: Requesting");
}

TEST_F(KelQTXAdsTest, ABannerAskedForBeforeTheStartIsShownAtTheStart) {
    // Removes the adapter that the fixture had set up, so the banner is asked for before there is
    // anything to show it.
    KelQTX::Ads::Reset();
    KelQTX::Ads::ShowBanner();
    EXPECT_EQ(Last(LogType::Warning), "KelQTX Adapter is null!");
    // Reports what the game asked for and not what is on the screen: it is already true although
    // no adapter exists.
    EXPECT_TRUE(KelQTX::Ads::IsBannerShowing());
    // Leaves the banner as the only format that the module start has to deal with.
    adConfig().enableInterstitial = adConfig().enableRewarded = false;
    KelQTX::Ads::InitModule();
    KelQTX::Ads::StartModule();
    EXPECT_EQ(_adapter->events, std::vector<std::string>{"ShowBanner"});
    EXPECT_EQ(Count("BANNER_SHOW"), 1);
    KelQTX::Ads::ShowBanner();
    EXPECT_EQ(Last(LogType::Warning), "KelQTX Banner is showing!");
    KelQTX::Ads::HideBanner();
    // The second hide does not reach the adapter; the list below has a single HideBanner.
    KelQTX::Ads::HideBanner();
    EXPECT_EQ(_adapter->events, (std::vector<std::string>{"ShowBanner", "HideBanner"}));
    EXPECT_FALSE(KelQTX::Ads::IsBannerShowing());
    // A preload is a show followed at once by a hide, which is why the adapter sees two more
    // calls.
    KelQTX::Ads::PreloadBanner();
    EXPECT_EQ(_adapter->events,
              (std::vector<std::string>{"ShowBanner", "HideBanner", "ShowBanner", "HideBanner"}));
    adConfig().enableBanner = false;
    KelQTX::Ads::ShowBanner();
    EXPECT_EQ(Last(LogType::Warning), "KelQTX Banner not enabled! False");
    EXPECT_FALSE(KelQTX::Ads::IsBannerShowing());
}

TEST_F(KelQTXAdsTest, TheModuleStartRunsTheEnabledLoadLoops) {
    adConfig().enableRewarded = false;
    KelQTX::Ads::StartModule();
    // Just past the first second, when a load loop sends its first request.
    StepSeconds(1.1);
    EXPECT_EQ(inter().requests, 1);
    EXPECT_EQ(reward().requests, 0);
}

// With no adapter a show returns null and its delegate never runs, so the returned handle has to
// be checked.
TEST_F(KelQTXAdsTest, WithoutAnAdapterShowsReturnNothing) {
    KelQTX::Ads::Reset();
    EXPECT_FALSE(KelQTX::Ads::ShowInterstitial(RecordResult()));
    EXPECT_FALSE(KelQTX::Ads::HasRewardedVideo());
    Step(3);
    EXPECT_TRUE(_results.empty());
}

// On iOS a full-screen ad covers a game that is silenced and frozen, each as its switch allows.
TEST_F(KelQTXAdsTest, OnIOSTheGameIsSilencedAndFrozenDuringTheShow) {
    const struct {
        engine::RuntimePlatform platform;
        bool autoMute;
        bool autoTimeScale;
        // The test starts from volume 0.8 and time scale 0.5, so an expected 0.8 or 0.5 means that
        // the show left the value alone, and 0 that it silenced or froze the game.
        float volumeDuring;
        float timeScaleDuring;
    } cases[] = {{engine::RuntimePlatform::IPhonePlayer, true, true, 0, 0},
                 {engine::RuntimePlatform::IPhonePlayer, false, true, 0.8f, 0},
                 {engine::RuntimePlatform::IPhonePlayer, true, false, 0, 0.5f},
                 {engine::RuntimePlatform::Android, true, true, 0.8f, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.platform) << c.autoMute << c.autoTimeScale);
        engine::Application::setPlatform(c.platform);
        adConfig().autoMute = c.autoMute;
        adConfig().autoTimeScale = c.autoTimeScale;
        engine::AudioListener::setVolume(0.8f);
        engine::Time::setTimeScale(0.5f);
        // All cases share one fixture, so the results of the previous pass have to go.
        _results.clear();
        inter().ready = true;
        // A value that no case expects: if onShow never ran, the comparisons below would fail.
        float volumeDuring = -1;
        float timeScaleDuring = -1;
        // Samples the values from inside the show, which proves that the game is silenced and
        // frozen before the mediation takes over the screen. The ad stays open until the close
        // below.
        inter().onShow = [&](testing::TestAdLogic&) {
            volumeDuring = engine::AudioListener::volume();
            timeScaleDuring = engine::Time::timeScale();
        };
        ASSERT_TRUE(KelQTX::Ads::ShowInterstitial(RecordResult()));
        Step();
        EXPECT_EQ(volumeDuring, c.volumeDuring);
        EXPECT_EQ(timeScaleDuring, c.timeScaleDuring);
        inter().OnAdClosed();
        Step(2);
        EXPECT_EQ(_results, std::vector<bool>{true});
        // The values from before the show come back, 0.8 and 0.5, and not a fixed default of 1.
        EXPECT_EQ(engine::AudioListener::volume(), 0.8f);
        EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    }
}

// The volume goes from 0.8 to 0 for the show and is set to 0.3 by the game while the ad is open.
// Restoring 0.8 at the close would undo the game's own change, so 0.3 must stay.
TEST_F(KelQTXAdsTest, OnIOSAVolumeTheGameChangedDuringTheShowIsKept) {
    engine::Application::setPlatform(engine::RuntimePlatform::IPhonePlayer);
    engine::AudioListener::setVolume(0.8f);
    inter().ready = true;
    inter().onShow = [](testing::TestAdLogic&) { engine::AudioListener::setVolume(0.3f); };
    ASSERT_TRUE(KelQTX::Ads::ShowInterstitial(RecordResult()));
    Step();
    inter().OnAdClosed();
    Step(2);
    EXPECT_EQ(engine::AudioListener::volume(), 0.3f);
}

TEST(AdModuleConfigTest, TheBundledSettingsAreTheDefaults) {
    // Climbs from this source file to the root above services_sdk, so the test needs the source
    // tree at the path it was compiled from.
    const auto file = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data" /
                      "Resources" / "KelQTXConfig.json";
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const auto document = engine::JsonSerializer::Parse(text.str());
    ASSERT_TRUE(document.contains("ad"));
    // Every field away from its default first, so a key the file lacks shows.
    AdModuleConfig config{-1, 0, false, false, false, false, {1, 2, 3}, false, false, true, 0.5f, 1};
    // Overwriting touches only the keys present in the JSON, so a missing key leaves its altered
    // value behind and the comparison fails. The initialiser above is positional: a new field
    // needs its own non-default value there, in declaration order.
    engine::JsonSerializer::FromJsonOverwrite(engine::JsonSerializer::Dump(document["ad"]), config);
    EXPECT_EQ(config, AdModuleConfig{});
}

// Values outside 0 to 1 are clamped while reading: 1.5 becomes 1 and -0.5 becomes 0. A missing key
// keeps the default of 1.
TEST(AdModuleConfigTest, TheEditorSuccessRateIsAProbability) {
    const struct {
        const char* json;
        float rate;
    } cases[] = {{R"({"rewardAdShowSuccessRate": 0.25})", 0.25f},
                 {R"({"rewardAdShowSuccessRate": 1.5})", 1},
                 {R"({"rewardAdShowSuccessRate": -0.5})", 0},
                 {R"({})", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(engine::JsonSerializer::FromJson<AdModuleConfig>(c.json).rewardAdShowSuccessRate, c.rate)
            << c.json;
}

}  // namespace
}  // namespace QTX
