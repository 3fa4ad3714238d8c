/*
 * Plays the part of an ad mediation SDK without showing ads: calls are noted through Record, and
 * their outcomes come from Settings and are raised as events. Init must succeed before loads can
 * fill. An interstitial is then loaded by request, while rewarded video fills itself after Init
 * and again after each show that fails or closes. Answer decides when an outcome arrives, and
 * Later puts work off. The settings and the ready, visible and initialised flags share
 * _stateMutex, which is released before an event is raised so that handlers can call back in.
 */
#include "platform/Services/AdMediationService.h"

#include <utility>

#include "platform/Async/Waits.h"
#include "platform/Serialization/JsonError.h"
#include "platform/Util/SecretMask.h"

namespace engine {

namespace {

// The parameters are taken by value because the coroutine outlives the call that started it.
Task<void> RunLater(std::weak_ptr<int> life, double seconds, std::function<void()> action) {
    // Zero or negative seconds wait for the next frame, so Later(0, ...) still puts the action
    // off.
    if (seconds > 0)
        co_await Delay(seconds, DelayType::Realtime);
    else
        co_await NextFrame();
    // Checked after the wait, not before: the actions capture a bare this, and the service may
    // have been destroyed meanwhile.
    if (!life.expired()) action();
}

constexpr const char* kInterstitialUnit = "interstitial";
constexpr const char* kRewardedUnit = "rewarded_video";
constexpr const char* kBannerUnit = "banner";

}  // namespace

const AdMediationService::BannerSize AdMediationService::BANNER{"BANNER", 320, 50};
const AdMediationService::BannerSize AdMediationService::LARGE{"LARGE", 320, 90};
const AdMediationService::BannerSize AdMediationService::RECTANGLE{"RECTANGLE", 300, 250};
// Carries no fixed size, so LoadBanner records it as "SMART 0x0 Top" or "SMART 0x0 Bottom".
const AdMediationService::BannerSize AdMediationService::SMART{"SMART", 0, 0};

const AdMediationService::AdError AdMediationService::kNotInitialised{510, "The SDK is not initialised"};
const AdMediationService::AdError AdMediationService::kNothingToShow{509, "No ads to show"};

void AdMediationService::AdInfo::FromJson(const JsonReader& reader) {
    reader.Read("adNetwork", adNetwork);
    reader.Read("adUnit", adUnit);
    reader.Read("instanceName", instanceName);
    reader.Read("instanceId", instanceId);
    reader.Read("auctionId", auctionId);
    reader.Read("ab", ab);
    reader.Read("country", country);
    reader.Read("segmentName", segmentName);
    reader.Read("precision", precision);
    reader.Read("encryptedCPM", encryptedCPM);
    reader.Read("revenue", revenue);
}

// For example, kNothingToShow gives "509: No ads to show".
std::string AdMediationService::AdError::ToString() const {
    return std::to_string(code) + ": " + description;
}

void AdMediationService::AdError::FromJson(const JsonReader& reader) {
    reader.Read("code", code);
    reader.Read("description", description);
}

void AdMediationService::Settings::FromJson(const JsonReader& reader) {
    reader.Read("init", init);
    reader.Read("interstitialFill", interstitialFill);
    reader.Read("rewardedFill", rewardedFill);
    reader.Read("bannerFill", bannerFill);
    reader.Read("noFill", noFill);
    reader.Read("bannerFailure", bannerFailure);
    reader.Read("showFails", showFails);
    reader.Read("showFailure", showFailure);
    reader.Read("closes", closes);
    reader.Read("rewarded", rewarded);
    reader.Read("showSeconds", showSeconds);
    // Zero is allowed and closes the show on a later frame. The check runs after the read, so when
    // settings are read over an existing object, a value of -1 is already stored when this throws,
    // and ad is left unread.
    if (showSeconds < 0) throw JsonError::At(reader.KeyPath("showSeconds"), "a duration cannot be negative");
    reader.Read("ad", ad);
}

// Leaves adUnit unset, since Ad fills it in for the format at hand.
AdMediationService::AdInfo AdMediationService::DefaultAd() {
    AdInfo ad;
    ad.adNetwork = "unityads";
    ad.instanceName = "Bidding";
    ad.instanceId = "2";
    ad.auctionId = "7d1f0c3e-5a2b-4c6d-9e8f-a0b1c2d3e4f5";
    ad.ab = "A";
    ad.country = "US";
    ad.precision = "BID";
    ad.revenue = 0.0125;
    return ad;
}

AdMediationService::AdMediationService() : AdMediationService(Settings{}) {}

AdMediationService::AdMediationService(Settings settings)
    : OutsideService("ad-mediation"), _settings(std::move(settings)) {}

// The destructor body runs before the members are destroyed, so JoinAnswers is called while the
// state that pending answers use still exists. From the base destructor it would come too late.
AdMediationService::~AdMediationService() {
    JoinAnswers();
}

// Outcomes already chosen by Answer keep their old values, and so does a show that PlayShow has
// started, except for rewarded, which EndShow reads at the close.
void AdMediationService::Configure(Settings settings) {
    std::lock_guard lock(_stateMutex);
    _settings = std::move(settings);
}

// Returns a copy, so callers can go on reading it after the lock is released.
AdMediationService::Settings AdMediationService::settings() const {
    std::lock_guard lock(_stateMutex);
    return _settings;
}

// Makes a new copy for each call; the unit replaces any adUnit given in the settings.
AdMediationService::AdInfoPtr AdMediationService::Ad(const char* unit) const {
    auto ad = std::make_shared<AdInfo>(settings().ad);
    ad->adUnit = unit;
    return ad;
}

// Immediate runs respond inside the caller, so its events arrive before Init or a load returns.
// Delayed goes through Later and is dropped if the service is gone; Manual and Never are left to
// Respond.
void AdMediationService::Answer(const ServiceAnswer& answer, std::function<void(bool succeeds)> respond) {
    switch (answer.completion) {
        case ServiceCompletion::Immediate:
            respond(answer.succeeds);
            return;
        case ServiceCompletion::Delayed:
            // Copies succeeds rather than capturing answer, which callers here bind to a temporary
            // copy of the settings that is gone once the call ends.
            Later(answer.delaySeconds,
                  [respond = std::move(respond), succeeds = answer.succeeds] { respond(succeeds); });
            return;
        case ServiceCompletion::Manual:
        case ServiceCompletion::Never:
            Respond(answer, std::move(respond));
            return;
    }
}

void AdMediationService::Later(double seconds, std::function<void()> action) {
    RunLater(_life, seconds, std::move(action)).Forget();
}

void AdMediationService::Init(const std::string& appKey) {
    // The app key is kept out of the record, as every service key is.
    Record("Init", SecretMask::Mask(appKey));
    // Once initialised, a repeated Init is recorded but raises nothing. After a failed answer the
    // flag is still false, so Init can be tried again.
    if (isInitialized()) return;
    Answer(settings().init, [this](bool succeeds) {
        if (!succeeds) return;
        {
            std::lock_guard lock(_stateMutex);
            // Two Init calls may both be waiting for an answer; the second to arrive stops here,
            // so the event and the first fill happen once.
            if (_initialized) return;
            _initialized = true;
        }
        initializationCompleted.Invoke();
        // Comes after the event, so a handler can subscribe to rewardedAvailable before even an
        // immediate fill raises it.
        FillRewarded();
    });
}

// Only recorded, like the metadata, pause and test suite calls below; none of them changes a later
// answer.
void AdMediationService::SetUserId(const std::string& userId) {
    Record("SetUserId", userId);
}

void AdMediationService::SetMetaData(const std::string& key, const std::string& value) {
    Record("SetMetaData", key + "=" + value);
}

void AdMediationService::ValidateIntegration() {
    Record("ValidateIntegration");
}

void AdMediationService::ShouldTrackNetworkState(bool track) {
    Record("ShouldTrackNetworkState", track ? "true" : "false");
}

void AdMediationService::SetPauseGame(bool pause) {
    Record("SetPauseGame", pause ? "true" : "false");
}

void AdMediationService::OnApplicationPause(bool paused) {
    Record("OnApplicationPause", paused ? "true" : "false");
}

void AdMediationService::LaunchTestSuite() {
    Record("LaunchTestSuite");
}

void AdMediationService::LoadBanner(const BannerSize& size, BannerPosition position) {
    Record("LoadBanner", size.description + " " + std::to_string(size.width) + "x" +
                             std::to_string(size.height) + " " +
                             (position == BannerPosition::Top ? "Top" : "Bottom"));
    // Fails on a later frame, whatever completion bannerFill asks for.
    if (!isInitialized()) {
        Later(0, [this] { bannerLoadFailed.Invoke(kNotInitialised); });
        return;
    }
    Answer(settings().bannerFill, [this](bool succeeds) {
        if (succeeds)
            bannerLoaded.Invoke(Ad(kBannerUnit));
        else
            bannerLoadFailed.Invoke(settings().bannerFailure);
    });
}

// Visibility is a flag of its own: it does not depend on a banner having loaded, and loading does
// not set it.
void AdMediationService::DisplayBanner() {
    Record("DisplayBanner");
    std::lock_guard lock(_stateMutex);
    _bannerVisible = true;
}

void AdMediationService::HideBanner() {
    Record("HideBanner");
    std::lock_guard lock(_stateMutex);
    _bannerVisible = false;
}

bool AdMediationService::IsInterstitialReady() {
    Record("IsInterstitialReady");
    std::lock_guard lock(_stateMutex);
    return _interstitialReady;
}

// Readiness is a flag, not a count: after two filled loads, the first show plays and the second
// fails with kNothingToShow. A failed load leaves an ad that is already ready in place.
void AdMediationService::LoadInterstitial() {
    Record("LoadInterstitial");
    if (!isInitialized()) {
        Later(0, [this] { interstitialLoadFailed.Invoke(kNotInitialised); });
        return;
    }
    Answer(settings().interstitialFill, [this](bool succeeds) {
        if (!succeeds) {
            interstitialLoadFailed.Invoke(settings().noFill);
            return;
        }
        {
            std::lock_guard lock(_stateMutex);
            _interstitialReady = true;
        }
        // Raised after the flag is set, so a handler can call ShowInterstitial at once.
        interstitialReady.Invoke(Ad(kInterstitialUnit));
    });
}

void AdMediationService::ShowInterstitial() {
    Record("ShowInterstitial");
    if (Take(_interstitialReady)) {
        PlayShow(Format::Interstitial);
        return;
    }
    // There is no ad to describe here, so handlers get a null ad; a failure raised by PlayShow
    // carries one.
    Later(0, [this] { interstitialShowFailed.Invoke(kNothingToShow, nullptr); });
}

bool AdMediationService::IsRewardedVideoAvailable() {
    Record("IsRewardedVideoAvailable");
    std::lock_guard lock(_stateMutex);
    return _rewardedAvailable;
}

void AdMediationService::ShowRewardedVideo() {
    ShowRewardedVideo(std::string());
}

// The placement name is recorded and does not affect which ad plays.
void AdMediationService::ShowRewardedVideo(const std::string& placementName) {
    Record("ShowRewardedVideo", placementName);
    if (Take(_rewardedAvailable)) {
        PlayShow(Format::Rewarded);
        return;
    }
    Later(0, [this] { rewardedShowFailed.Invoke(kNothingToShow, nullptr); });
}

bool AdMediationService::isInitialized() const {
    std::lock_guard lock(_stateMutex);
    return _initialized;
}

bool AdMediationService::isBannerVisible() const {
    std::lock_guard lock(_stateMutex);
    return _bannerVisible;
}

// A failed fill raises no event and schedules no retry.
void AdMediationService::FillRewarded() {
    Answer(settings().rewardedFill, [this](bool succeeds) {
        if (!succeeds) return;
        {
            std::lock_guard lock(_stateMutex);
            _rewardedAvailable = true;
        }
        rewardedAvailable.Invoke(Ad(kRewardedUnit));
    });
}

// Tests and clears the flag under one lock, so two simultaneous shows cannot both claim the same
// ad. The flag passed in must be one that _stateMutex guards.
bool AdMediationService::Take(bool& ready) {
    std::lock_guard lock(_stateMutex);
    return std::exchange(ready, false);
}

// Captures the ad and settings at the request, so a Configure before the next frame does not alter
// this show. With showSeconds 2, a rewarded show raises unavailable, opened and impression on a
// later frame, then EndShow runs about two seconds after that.
void AdMediationService::PlayShow(Format format) {
    const bool interstitial = format == Format::Interstitial;
    Later(0, [this, format, interstitial, ad = Ad(interstitial ? kInterstitialUnit : kRewardedUnit),
              settings = settings()] {
        // Raised even if the show then fails, because Take has already used up the ad.
        if (!interstitial) rewardedUnavailable.Invoke();
        if (settings.showFails) {
            (interstitial ? interstitialShowFailed : rewardedShowFailed).Invoke(settings.showFailure, ad);
            // A failed rewarded show refills itself; an interstitial needs another
            // LoadInterstitial.
            if (!interstitial) FillRewarded();
            return;
        }
        (interstitial ? interstitialOpened : rewardedOpened).Invoke(ad);
        impressionDataReady.Invoke(ad);
        if (interstitial) interstitialShowSucceeded.Invoke(ad);
        // Without closes the show stays open: no closed event follows, and a rewarded ad is not
        // refilled.
        if (!settings.closes) return;
        Later(settings.showSeconds, [this, format, ad] { EndShow(format, ad); });
    });
}

void AdMediationService::EndShow(Format format, const AdInfoPtr& ad) {
    if (format == Format::Interstitial) {
        interstitialClosed.Invoke(ad);
        return;
    }
    // The reward comes before the close, so a handler of rewardedClosed can already know whether
    // it was earned.
    if (settings().rewarded) rewardedRewarded.Invoke(ad);
    rewardedClosed.Invoke(ad);
    // Refilling last keeps rewardedAvailable after rewardedClosed, even when the fill is
    // immediate.
    FillRewarded();
}

}  // namespace engine
