/*
 * Brings the mediation up and runs the banner's state machine. Init sets the user id and the
 * ad-quality service, subscribes to the completion event, starts the mediation and then hooks the
 * banner events; completion comes back through OnInitializationCompleted. The banner goes from
 * None or Failed to Requested in LoadBanner, and on to Success or Failed in the two banner
 * handlers, where a failure can schedule another LoadBanner. Handlers and delayed calls hold the
 * adapter weakly, so a shared_ptr has to own the object before Init runs.
 */
#include "startup/Adapters/IronSourceAdapter.h"

#include <utility>

#include "platform/App/Application.h"
#include "platform/Serialization/JsonError.h"
#include "platform/Services/OutsideServices.h"
#include "platform/Text/Unicode.h"
#include "platform/Util/Format.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Core/KelQTXAds.h"
#include "services_sdk/Core/KelQTXUserProfile.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXUtils.h"
#include "startup/Adapters/AdapterFields.h"

namespace {

using engine::AdMediationService;

const char* ToString(IronSourceAdapter::BannerStatus status) {
    switch (status) {
        case IronSourceAdapter::BannerStatus::None:
            return "None";
        case IronSourceAdapter::BannerStatus::Requested:
            return "Requested";
        case IronSourceAdapter::BannerStatus::Failed:
            return "Failed";
        case IronSourceAdapter::BannerStatus::Success:
            return "Success";
    }
    return "Unknown";
}

// Subscriptions of the mediation's events and the SDK's user-id list: they hold the adapter weakly, keyed by
// it so that subscribing again replaces the old one.
template <typename... Args, typename Handler>
engine::Delegate<Args...> Listener(IronSourceAdapter& adapter, Handler handler) {
    return engine::Delegate<Args...>::Owned(
        &adapter, [self = adapter.weak_from_this(), handler = std::move(handler)](const Args&... args) {
            // The locked pointer keeps the adapter alive while the handler runs; once the adapter
            // is gone the event is ignored.
            if (const auto alive = std::static_pointer_cast<IronSourceAdapter>(self.lock()))
                handler(*alive, args...);
        });
}

template <typename... Args>
void Resubscribe(engine::Event<Args...>& event, engine::Delegate<Args...> listener) {
    // Removal goes by the owner key, not by the handler, so a second Init leaves one listener per
    // event instead of two.
    event -= listener;
    event += std::move(listener);
}

}  // namespace

void IronSourceAdapter::CustomBannerSize::FromJson(const engine::JsonReader& reader) {
    reader.Read("width", width);
    reader.Read("height", height);
}

const std::map<IronSourceAdapter::BannerSizeChoice, AdMediationService::BannerSize>&
IronSourceAdapter::bannerSizeMap() {
    static const std::map<BannerSizeChoice, AdMediationService::BannerSize> sizes{
        {BannerSizeChoice::BANNER, AdMediationService::BANNER},
        {BannerSizeChoice::LARGE, AdMediationService::LARGE},
        {BannerSizeChoice::RECTANGLE, AdMediationService::RECTANGLE},
        {BannerSizeChoice::SMART, AdMediationService::SMART}};
    return sizes;
}

// _mediation has to stay declared before the two engines: members are built in declaration order,
// and the engines subscribe to it in their constructors.
IronSourceAdapter::IronSourceAdapter()
    : _mediation(engine::OutsideServices::AdMediation()),
      _interLogic(_mediation),
      _rewardedLogic(_mediation) {}

void IronSourceAdapter::AutoStart() {
    QTX::Adapter2::Register(QTX::KelQTX::AdapterID::IronSource, VERSION);
}

void IronSourceAdapter::SetTestSuiteEnabled(bool enabled) {
    const auto adapter = QTX::Adapter2::GetAdapter<IronSourceAdapter>();
    if (!adapter) return;
    // These are flags for later reading: Init uses both, and the completion handler checks
    // launchTestSuite again, so switching them here opens or validates nothing by itself.
    adapter->launchTestSuite = enabled;
    adapter->validateIntegration = enabled;
}

void IronSourceAdapter::FromJson(const engine::JsonReader& reader) {
    AdapterFields::Read(reader, *this);
    // Checked before they are taken, so that a refused value changes nothing.
    auto logLevel = adQualityLogLevel;
    if (reader.Read("adQualityLogLevel", logLevel) &&
        (logLevel < engine::AdQualityService::LogLevel::None ||
         logLevel > engine::AdQualityService::LogLevel::Verbose))
        throw engine::JsonError::At(reader.KeyPath("adQualityLogLevel"),
                                    "an ad-quality log level is 0 (none) to 4 (verbose)");
    auto position = bannerPosition;
    if (reader.Read("bannerPosition", position) && position != AdMediationService::BannerPosition::Top &&
        position != AdMediationService::BannerPosition::Bottom)
        throw engine::JsonError::At(reader.KeyPath("bannerPosition"),
                                    "a banner position is 0 (top) or 1 (bottom)");
    // Both values are stored after both checks: a log level of 3 beside a banner position of 2
    // throws, and the old log level stays.
    adQualityLogLevel = logLevel;
    bannerPosition = position;
    reader.Read("AndroidAppKey", AndroidAppKey);
    reader.Read("IOSAppKey", IOSAppKey);
    reader.Read("validateIntegration", validateIntegration);
    reader.Read("shouldTrackNetworkState", shouldTrackNetworkState);
    reader.Read("launchTestSuite", launchTestSuite);
    reader.Read("pauseGame", pauseGame);
    reader.Read("bannerSize", bannerSize);
    reader.Read("customBannerSize", customBannerSize);
}

QTX::QTXInternal::ConfigStatus IronSourceAdapter::configStatus() {
    // The missing key outranks the test-suite warning, so an empty key with launchTestSuite set is
    // still Invalid.
    if (AndroidAppKey.empty()) return ConfigStatus::Invalid;
    return launchTestSuite ? ConfigStatus::Warning : ConfigStatus::Ok;
}

void IronSourceAdapter::Init(std::function<void(bool)> onComplete) {
    const std::string appKey = GetServiceKey();
    SetUserId(QTX::KelQTX::User().UserId());
    QTX::KelQTX::SetCallback_OnUserIdUpdated(Listener<std::string>(
        *this, [](IronSourceAdapter& adapter, const std::string& userId) { adapter.SetUserId(userId); }));
    InitAdQuality(appKey);
    if (launchTestSuite) _mediation->SetMetaData("is_test_suite", "enable");
    // The callback and the completion listener are in place before the mediation starts, so a
    // completion raised from inside its Init is not lost.
    _onInitComplete = std::move(onComplete);
    Resubscribe(_mediation->initializationCompleted,
                Listener<>(*this, [](IronSourceAdapter& adapter) { adapter.OnInitializationCompleted(); }));
    _mediation->Init(appKey);
    if (validateIntegration) _mediation->ValidateIntegration();
    _mediation->ShouldTrackNetworkState(shouldTrackNetworkState);
    if (pauseGame) _mediation->SetPauseGame(true);
    Resubscribe(_mediation->bannerLoaded,
                Listener<AdMediationService::AdInfoPtr>(
                    *this, [](IronSourceAdapter& adapter, const AdMediationService::AdInfoPtr& adInfo) {
                        adapter.OnBannerLoaded(adInfo);
                    }));
    Resubscribe(_mediation->bannerLoadFailed,
                Listener<AdMediationService::AdError>(
                    *this, [](IronSourceAdapter& adapter, const AdMediationService::AdError& error) {
                        adapter.OnBannerLoadFailed(error);
                    }));
}

// The callback is taken out of the member before it runs, so a callback that leads back here finds
// nothing to run twice.
void IronSourceAdapter::OnInitializationCompleted() {
    // The SDK's completion is called once; a later initialisation event only opens the test suite.
    if (const auto onComplete = std::exchange(_onInitComplete, nullptr)) onComplete(true);
    if (launchTestSuite) _mediation->LaunchTestSuite();
}

void IronSourceAdapter::InitAdQuality(const std::string& appKey) {
    engine::AdQualityService::Config config;
    config.logLevel = adQualityLogLevel;
    const std::string userId = QTX::KelQTX::User().UserId();
    if (!engine::Unicode::IsEmptyOrWhiteSpace(userId)) config.userId = userId;
    engine::OutsideServices::AdQuality()->Initialize(appKey, config);
}

void IronSourceAdapter::SetUserId(const std::string& userId) {
    // A blank id is dropped, so the mediation keeps whatever id it was last given.
    if (engine::Unicode::IsEmptyOrWhiteSpace(userId)) {
        QTX::QTXDebug::LogWarning("[IS] userId is null or empty");
        return;
    }
    QTX::QTXDebug::Log("[IS] SetUserId: " + userId);
    _mediation->SetUserId(userId);
}

void IronSourceAdapter::OnAppPause(bool pauseStatus) {
    _mediation->OnApplicationPause(pauseStatus);
}

// Success reuses the loaded banner. While a load is under way nothing is done here, since
// OnBannerLoaded asks the SDK whether the banner should be showing and displays it then.
void IronSourceAdapter::ShowBanner() {
    if (engine::Application::isEditor()) return;
    switch (_bannerStatus) {
        case BannerStatus::Requested:
            return;
        case BannerStatus::Success:
            _mediation->DisplayBanner();
            return;
        case BannerStatus::None:
        case BannerStatus::Failed:
            LoadBanner();
            return;
    }
}

void IronSourceAdapter::LoadBanner() {
    // A load starts from None or Failed alone. This also covers a retry that comes due after
    // ShowBanner has begun a load of its own: the status is Requested by then, so the retry is
    // logged and dropped.
    if (_bannerStatus != BannerStatus::None && _bannerStatus != BannerStatus::Failed) {
        QTX::QTXDebug::LogWarning(
            engine::Format::String("[Ignored] Invalid banner status <{0}>", ToString(_bannerStatus)));
        return;
    }
    // Set before the mediation is called, so that a result raised within the call is not
    // overwritten by Requested.
    _bannerStatus = BannerStatus::Requested;
    const auto& sizes = bannerSizeMap();
    const auto named = sizes.find(bannerSize);
    // A value outside the map, say 7 with a custom size of 300 by 100, becomes {"CUSTOM", 300,
    // 100}.
    const AdMediationService::BannerSize size =
        named != sizes.end()
            ? named->second
            : AdMediationService::BannerSize{"CUSTOM", customBannerSize.width, customBannerSize.height};
    _mediation->LoadBanner(size, bannerPosition);
}

void IronSourceAdapter::OnBannerLoaded(const AdMediationService::AdInfoPtr& /*adInfo*/) {
    _bannerStatus = BannerStatus::Success;
    // Hidden while it loaded: it stays hidden until the game shows it again.
    if (QTX::KelQTX::Ads::IsBannerShowing()) _mediation->DisplayBanner();
}

void IronSourceAdapter::OnBannerLoadFailed(const AdMediationService::AdError& error) {
    // A failure reported after a successful load changes nothing: the status stays Success,
    // ShowBanner can still display the banner, and no retry is scheduled.
    if (_bannerStatus == BannerStatus::Success) return;
    _bannerStatus = BannerStatus::Failed;
    QTX::QTXDebug::LogWarning("OnBannerLoadFailed: " + error.ToString());
    // This code ends the retry cycle by hiding the banner through the SDK. The status is Failed,
    // so a later ShowBanner starts a fresh load.
    if (error.code == kBannerRemovedCode) {
        QTX::KelQTX::Ads::HideBanner();
        return;
    }
    // Code 606 waits 15 seconds, other codes 1 second. The banner must still be wanted when the
    // delay ends; if it was hidden meanwhile, the status stays Failed and the next ShowBanner does
    // the loading.
    const float delay = error.code == kBannerNoFillCode ? kBannerNoFillRetrySeconds : kBannerRetrySeconds;
    QTX::QTXUtils::DelayCall(delay, [self = weak_from_this()] {
        const auto alive = std::static_pointer_cast<IronSourceAdapter>(self.lock());
        if (alive && QTX::KelQTX::Ads::IsBannerShowing()) alive->LoadBanner();
    });
}

// The status is left alone, so a banner in Success comes back through DisplayBanner without a new
// load.
void IronSourceAdapter::HideBanner() {
    if (!engine::Application::isEditor()) _mediation->HideBanner();
}
