#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Serialization/JsonReader.h"
#include "platform/Services/AdMediationService.h"
#include "platform/Services/AdQualityService.h"
#include "services_sdk/Core/AdAdapter.h"
#include "services_sdk/Internal/IOnAppPause.h"
#include "startup/Adapters/ISInterstitialLogic.h"
#include "startup/Adapters/ISRewardedVideoLogic.h"

// The services SDK's ad adapter over the outside ad-mediation SDK, registered as "IronSource": it starts the
// mediation and its ad-quality companion with the app key, hands on the user id, forwards application
// pauses and runs the banner; one engine per full-screen format does the rest. Main thread.
class IronSourceAdapter : public QTX::AdAdapter, public QTX::IOnAppPause {
public:
    static constexpr const char* kAdapterId = "IronSource";
    static constexpr const char* VERSION = "8.3.0";

    // BANNER, LARGE, RECTANGLE and SMART; any other value is a custom size of customBannerSize.
    enum class BannerSizeChoice : int32_t { BANNER = 0, LARGE = 1, RECTANGLE = 2, SMART = 3 };
    enum class BannerStatus : int32_t { None = 0, Requested = 1, Failed = 2, Success = 3 };

    struct CustomBannerSize {
        int32_t width = 0;
        int32_t height = 0;

        void FromJson(const engine::JsonReader& reader);
    };

    // The mediation's banner of each named size choice.
    static const std::map<BannerSizeChoice, engine::AdMediationService::BannerSize>& bannerSizeMap();

    engine::AdQualityService::LogLevel adQualityLogLevel = engine::AdQualityService::LogLevel::Warning;
    // The mediation's app key; it is the adapter's service key.
    std::string AndroidAppKey;
    // The other mobile platform's key; not used on Android.
    std::string IOSAppKey;
    // Asks the mediation to validate its integration after init.
    bool validateIntegration = false;
    bool shouldTrackNetworkState = true;
    // Sets the mediation meta data "is_test_suite" to "enable" before init and opens the test suite after.
    bool launchTestSuite = false;
    // Lets the mediation pause the game while an ad covers it.
    bool pauseGame = false;
    BannerSizeChoice bannerSize = BannerSizeChoice::BANNER;
    engine::AdMediationService::BannerPosition bannerPosition =
        engine::AdMediationService::BannerPosition::Bottom;
    CustomBannerSize customBannerSize;

    // Takes the mediation stand-in of this process; the engines subscribe to its events now.
    IronSourceAdapter();

    // Registers the adapter with the SDK, at load time.
    static void AutoStart();
    // Both test switches of the registered adapter, as the debug panel's ad test toggle sets them; nothing
    // without one.
    static void SetTestSuiteEnabled(bool enabled);

    void Init(std::function<void(bool)> onComplete) override;
    std::string GetServiceKey() override { return AndroidAppKey; }
    std::string ServiceKey() { return GetServiceKey(); }
    ConfigStatus configStatus() override;
    QTX::AdLogic& interstitial() override { return _interLogic; }
    QTX::AdLogic& rewardVideo() override { return _rewardedLogic; }
    void ShowBanner() override;
    void HideBanner() override;
    void SetUserId(const std::string& userId) override;
    void OnAppPause(bool pauseStatus) override;

    void InitAdQuality(const std::string& appKey);
    void LoadBanner();
    void OnBannerLoaded(const engine::AdMediationService::AdInfoPtr& adInfo);
    void OnBannerLoadFailed(const engine::AdMediationService::AdError& error);

    BannerStatus bannerStatus() const { return _bannerStatus; }
    // The mediation SDK this adapter and its engines talk to.
    const std::shared_ptr<engine::AdMediationService>& mediation() const { return _mediation; }

    // Unknown banner positions and ad-quality log levels are errors naming the key.
    void FromJson(const engine::JsonReader& reader);

private:
    void OnInitializationCompleted();

    static constexpr int32_t kBannerNoFillCode = 606;
    static constexpr int32_t kBannerRemovedCode = 615;
    static constexpr float kBannerNoFillRetrySeconds = 15;
    static constexpr float kBannerRetrySeconds = 1;

    std::shared_ptr<engine::AdMediationService> _mediation;
    Startup::ISInterstitialLogic _interLogic;
    Startup::ISRewardedVideoLogic _rewardedLogic;
    BannerStatus _bannerStatus = BannerStatus::None;
    std::function<void(bool)> _onInitComplete;
};
