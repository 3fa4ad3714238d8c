/*
 * Declares the analytics, ad and remote configuration adapters. Each inherits its SDK interface
 * and StandInService, which owns the recorded service that the overrides write to. The ad adapter
 * also owns two ad logics that share its service, so banner, interstitial and rewarded calls end
 * up in one record.
 */
#pragma once

#include <memory>
#include <string>

#include "app/StandInAdLogic.h"
#include "app/StandInService.h"
#include "services_sdk/Core/AdAdapter.h"
#include "services_sdk/Core/AnalyticsAdapter.h"
#include "services_sdk/Core/RemoteConfigAdapter.h"

namespace app {

// The host's adapters: each hands the SDK's calls to a stand-in of its outside service, which records them.
class StandInAnalyticsAdapter final : public QTX::AnalyticsAdapter, public StandInService {
public:
    StandInAnalyticsAdapter(const std::string& serviceName, const StandInSettings& settings);

    void Init(std::function<void(bool)> onComplete) override;
    std::string GetServiceKey() override { return _serviceKey; }
    // Fixed at Ok whatever the settings hold, as in the other two adapters.
    ConfigStatus configStatus() override { return ConfigStatus::Ok; }
    bool SendEventByDefault() override { return _sendEventByDefault; }
    void LogEvent(const std::string& eventNameToSend, const QTX::QTXDictionary& parameters) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;

private:
    std::string _serviceKey;
    bool _sendEventByDefault;
};

// Banner calls are only recorded and report nothing back; the full-screen formats answer through
// their ad logics.
class StandInAdAdapter final : public QTX::AdAdapter, public StandInService {
public:
    StandInAdAdapter(const std::string& serviceName, const StandInSettings& settings);

    void Init(std::function<void(bool)> onComplete) override;
    std::string GetServiceKey() override { return _serviceKey; }
    ConfigStatus configStatus() override { return ConfigStatus::Ok; }
    QTX::AdLogic& interstitial() override { return _interstitial; }
    QTX::AdLogic& rewardVideo() override { return _rewardVideo; }
    void ShowBanner() override { _service.Record("ShowBanner"); }
    void HideBanner() override { _service.Record("HideBanner"); }
    void SetUserId(const std::string& userId) override { _service.Record("SetUserId", userId); }

private:
    std::string _serviceKey;
    // Both logics keep a reference to the inherited _service. Bases are constructed before
    // members, so it exists by now, but the logics rely on the adapter staying at its address.
    StandInAdLogic _interstitial{QTX::AdType::Interstitial, _service};
    StandInAdLogic _rewardVideo{QTX::AdType::VideoReward, _service};
};

class StandInRemoteConfigAdapter final : public QTX::RemoteConfigAdapter, public StandInService {
public:
    StandInRemoteConfigAdapter(const std::string& serviceName, const StandInSettings& settings);

    void Init(std::function<void(bool)> onComplete) override;
    // No key is kept here, so a serviceKey in the settings has no effect on this adapter.
    std::string GetServiceKey() override { return {}; }
    ConfigStatus configStatus() override { return ConfigStatus::Ok; }
    void FetchConfig(bool isFirstTime, std::function<void(bool, FetchResult)> onComplete) override;
};

}  // namespace app
