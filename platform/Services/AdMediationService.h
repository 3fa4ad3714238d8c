#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/Events/Event.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Services/OutsideService.h"
#include "platform/Services/ServiceAnswer.h"

namespace engine {

// The stand-in of the outside ad-mediation SDK: initialisation with an app key, the user id, metadata,
// the integration check, network-state tracking, game pause, application pauses, the test suite, a banner,
// interstitials and rewarded videos, and impression data. Every call is recorded in order. Its events are
// raised on the main thread, as the SDK's bridge delivers them: an Immediate answer inside the call, a
// Delayed one at the first frame its real-time delay has passed, a Manual one where CompletePending runs.
// Tests may also raise any event themselves. Main thread only.
class AdMediationService final : public OutsideService {
public:
    // What the SDK says about one ad: in its ad events and as impression data. Any field may be missing.
    struct AdInfo {
        std::optional<std::string> adNetwork;
        // "interstitial", "rewarded_video" or "banner".
        std::optional<std::string> adUnit;
        std::optional<std::string> instanceName;
        std::optional<std::string> instanceId;
        std::optional<std::string> auctionId;
        std::optional<std::string> ab;
        std::optional<std::string> country;
        std::optional<std::string> segmentName;
        std::optional<std::string> precision;
        std::optional<std::string> encryptedCPM;
        // In US dollars.
        std::optional<double> revenue;

        void FromJson(const JsonReader& reader);
    };
    // Null where the SDK gives no information.
    using AdInfoPtr = std::shared_ptr<const AdInfo>;

    struct AdError {
        int32_t code = 0;
        std::string description;

        // "code: description", as the SDK prints its errors.
        std::string ToString() const;
        void FromJson(const JsonReader& reader);
    };

    struct BannerSize {
        std::string description;
        int32_t width = 0;
        int32_t height = 0;
    };
    static const BannerSize BANNER;
    static const BannerSize LARGE;
    static const BannerSize RECTANGLE;
    static const BannerSize SMART;

    enum class BannerPosition : int32_t { Top = 0, Bottom = 1 };

    // How the SDK answers, as a test or the host's data sets it.
    struct Settings {
        // The initialisation's completion; one that does not succeed never completes.
        ServiceAnswer init;
        // Each interstitial load; one that does not succeed is a no-fill with noFill.
        ServiceAnswer interstitialFill;
        // A rewarded video becoming available, after initialisation and after each show.
        ServiceAnswer rewardedFill;
        // Each banner load; one that does not succeed fails with bannerFailure.
        ServiceAnswer bannerFill;
        AdError noFill{509, "No ads to show"};
        AdError bannerFailure{606, "No banner fill"};
        // Every show fails with showFailure instead of opening.
        bool showFails = false;
        AdError showFailure{520, "The ad could not be shown"};
        // False: an opened ad never closes.
        bool closes = true;
        // Whether a rewarded video grants its reward before it closes.
        bool rewarded = true;
        // Real seconds an opened ad stays on screen.
        double showSeconds = 0.5;
        // The ad every event describes (its unit is set per format).
        AdInfo ad = DefaultAd();

        void FromJson(const JsonReader& reader);
    };

    // Answered when a load or show comes before the initialisation completed, or a show with nothing ready.
    static const AdError kNotInitialised;
    static const AdError kNothingToShow;

    Event<> initializationCompleted;
    Event<AdInfoPtr> impressionDataReady;
    Event<AdInfoPtr> bannerLoaded;
    Event<AdError> bannerLoadFailed;
    Event<AdInfoPtr> interstitialReady;
    Event<AdError> interstitialLoadFailed;
    Event<AdInfoPtr> interstitialOpened;
    Event<AdInfoPtr> interstitialShowSucceeded;
    Event<AdError, AdInfoPtr> interstitialShowFailed;
    Event<AdInfoPtr> interstitialClicked;
    Event<AdInfoPtr> interstitialClosed;
    Event<AdInfoPtr> rewardedAvailable;
    Event<> rewardedUnavailable;
    Event<AdInfoPtr> rewardedOpened;
    Event<AdError, AdInfoPtr> rewardedShowFailed;
    Event<AdInfoPtr> rewardedClicked;
    Event<AdInfoPtr> rewardedClosed;
    Event<AdInfoPtr> rewardedRewarded;

    AdMediationService();
    explicit AdMediationService(Settings settings);
    ~AdMediationService() override;

    void Configure(Settings settings);

    void Init(const std::string& appKey);
    void SetUserId(const std::string& userId);
    void SetMetaData(const std::string& key, const std::string& value);
    void ValidateIntegration();
    void ShouldTrackNetworkState(bool track);
    void SetPauseGame(bool pause);
    void OnApplicationPause(bool paused);
    void LaunchTestSuite();

    void LoadBanner(const BannerSize& size, BannerPosition position);
    void DisplayBanner();
    void HideBanner();

    bool IsInterstitialReady();
    void LoadInterstitial();
    void ShowInterstitial();

    bool IsRewardedVideoAvailable();
    void ShowRewardedVideo();
    void ShowRewardedVideo(const std::string& placementName);

    // What it holds now.
    bool isInitialized() const;
    bool isBannerVisible() const;

    // The default ad: a network, an instance and a revenue.
    static AdInfo DefaultAd();

private:
    enum class Format { Interstitial, Rewarded };

    Settings settings() const;
    AdInfoPtr Ad(const char* unit) const;
    // Answers on the main thread as the answer says.
    void Answer(const ServiceAnswer& answer, std::function<void(bool succeeds)> respond);
    // Runs the action at the first frame after the real-time delay (the next frame for none), while this
    // stand-in lives.
    void Later(double seconds, std::function<void()> action);
    // Clears the ready flag under the lock; whether it was set.
    bool Take(bool& ready);
    void FillRewarded();
    void PlayShow(Format format);
    void EndShow(Format format, const AdInfoPtr& ad);

    mutable std::mutex _stateMutex;
    Settings _settings;
    bool _initialized = false;
    bool _interstitialReady = false;
    bool _rewardedAvailable = false;
    bool _bannerVisible = false;
    // Watched by the delayed answers, which must not outlive the stand-in.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace engine
