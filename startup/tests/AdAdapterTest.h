#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/App/Application.h"
#include "platform/Services/AdMediationService.h"
#include "platform/Services/OutsideServices.h"
#include "profile/Config/ServerClock.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/ProfileObject.h"
#include "profile/Profile/Shop/RewardedVideoAds.h"
#include "services_sdk/Core/KelQTXAds.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Core/KelQTXUserProfile.h"
#include "startup/Adapters/AppsFlyerAdapter.h"
#include "startup/Adapters/FirebaseAnalyticsAdapter.h"
#include "startup/Adapters/IronSourceAdapter.h"
#include "startup/Ads/AdEventTracking_IronSource.h"
#include "startup/tests/OutsideAdapterTest.h"

namespace startup_test {

// The game's SDK configuration with the ad adapter over a fresh mediation stand-in (answering at once by
// default), and the analytics and attribution adapters over theirs; StartSdk initialises them as start-up
// does, without the start-up routine. The network is reachable over a local network.
class AdAdapterTest : public OutsideAdapterTest {
protected:
    using AdInfo = engine::AdMediationService::AdInfo;
    using AdInfoPtr = engine::AdMediationService::AdInfoPtr;
    using AdError = engine::AdMediationService::AdError;

    void SetUp() override {
        OutsideAdapterTest::SetUp();
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        mediation = engine::OutsideServices::AdMediation();
        adapter = config->IronSource;
        adapter->AndroidAppKey = "is-app-key-1234";
        config->AppsFlyer->androidDevKey = "dev-key";
        Startup::AdEventTracking_IronSource::ResetStatics();
        RewardedVideoAds::Reset();
    }
    void TearDown() override {
        // The engines and the profile go while the engine still runs.
        adapter.reset();
        config->IronSource.reset();
        QTX::KelQTX::Ads::Reset();
        QTX::Adapter2::ResetRegistry();
        Profile::Shutdown();
        _profileObject.reset();
        LiveContent::ServerClock::Reset();
        Startup::AdEventTracking_IronSource::ResetStatics();
        RewardedVideoAds::Reset();
        engine::Application::setPlatform(engine::RuntimePlatform::LinuxPlayer);
        OutsideAdapterTest::TearDown();
    }

    // What load time and start-up do for the adapters: registration, the platform's check, each adapter's
    // initialisation in order with its announcement, then the analytics and ad modules.
    void StartSdk() {
        FirebaseHook::AutoStart();
        IronSourceAdapter::AutoStart();
        FirebaseAnalyticsAdapter::AutoStart();
        AppsFlyerAdapter::AutoStart();
        RunHooks();
        QTX::KelQTX::User().InitModule();
        for (const auto& [id, registered] : QTX::Adapter2::adapterMap())
            registered->InitSDK();
        QTX::KelQTX::Analytics::InitModule();
        QTX::KelQTX::Ads::InitModule();
    }

    // The events the analytics and the attribution stand-ins received, by name, after a send step.
    static std::vector<std::string> AnalyticsEvents() {
        return EventNames(*engine::OutsideServices::Analytics());
    }
    static std::vector<std::string> AttributionEvents() {
        return EventNames(*engine::OutsideServices::Attribution());
    }
    template <typename Service>
    static std::vector<std::string> EventNames(const Service& service) {
        QTX::KelQTX::Analytics::ProcessEventQueue();
        std::vector<std::string> names;
        for (const auto& event : service.events())
            names.push_back(event.name);
        return names;
    }
    // The parameters of the last analytics event of that name, as text; none without one.
    std::optional<std::vector<std::pair<std::string, std::string>>> Parameters(
        const std::string& name) const {
        QTX::KelQTX::Analytics::ProcessEventQueue();
        std::optional<std::vector<std::pair<std::string, std::string>>> found;
        for (const auto& event : engine::OutsideServices::Analytics()->events()) {
            if (event.name != name) continue;
            found.emplace();
            for (const auto& parameter : event.parameters)
                found->emplace_back(parameter.name, parameter.kind == engine::AnalyticsParameter::Kind::Text
                                                        ? parameter.text
                                                        : parameter.ValueJson());
        }
        return found;
    }

    // Steps one frame at a time until the check holds, at most `frames` frames; whether it held.
    static bool StepUntil(const std::function<bool()>& check, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (check()) return true;
            Step();
        }
        return check();
    }

    // A profile made at createdAt on the profile's clock, started and saved to "p.dat" through its object.
    const std::shared_ptr<Profile>& StartProfile(int64_t createdAt) {
        LiveContent::ServerClock::Set(static_cast<uint64_t>(createdAt));
        _profileObject = std::make_shared<ProfileObject>();
        Profile::Setup(_profileObject->Load());
        Profile::Instance()->Initialize(_profileObject);
        return Profile::Instance();
    }
    // The editor from now on. The SDK's files stay in the test's folder: their place is fixed first.
    static void EnterEditor() {
        QTX::QTXFileUtils::basePath();
        engine::Application::setPlatform(engine::RuntimePlatform::LinuxEditor);
    }
    // The profile's clock from now on.
    static void SetNow(int64_t unixSeconds) {
        LiveContent::ServerClock::Set(static_cast<uint64_t>(unixSeconds));
    }

    std::shared_ptr<engine::AdMediationService> mediation;
    std::shared_ptr<IronSourceAdapter> adapter;

private:
    std::shared_ptr<ProfileObject> _profileObject;
};

}  // namespace startup_test
