/*
 * Stands in for the analytics, advertising and remote configuration services, so a test decides
 * how initialisation ends and can read back calls as text. The adapters inherit a common core, and
 * their Init hands the callback to it, to be answered at once, held or dropped. The configuration
 * asset serves adapters by field name once RegisterFields has run.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services_sdk/Core/AdAdapter.h"
#include "services_sdk/Core/AnalyticsAdapter.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Core/RemoteConfigAdapter.h"
#include "services_sdk/Utils/JsonUtils.h"
#include "services_sdk/tests/TestAdLogic.h"

namespace QTX::testing {

// How a test adapter's Init answers: at once, when the test calls Complete, or never.
enum class InitAnswer { AtOnce, OnComplete, Never };

// Shared by the test adapters: the answer mode, the held completion and the events received.
struct TestAdapterCore {
    InitAnswer answer = InitAnswer::AtOnce;
    // Read when the completion runs, so with OnComplete a test may still change it after Init.
    bool succeeds = true;
    std::string serviceKey;
    // Filled by Init in OnComplete mode only; a second Init replaces a completion still held.
    std::function<void(bool)> heldCompletion;
    std::vector<std::string> events;

    void Init(std::function<void(bool)> onComplete) {
        if (answer == InitAnswer::AtOnce) {
            onComplete(succeeds);
            return;
        }
        if (answer == InitAnswer::OnComplete) heldCompletion = std::move(onComplete);
    }
    void Complete() {
        // The member is emptied before the callback runs, so a second Complete does nothing, and
        // an Init made inside the callback can store a new completion.
        if (heldCompletion) std::exchange(heldCompletion, {})(succeeds);
    }
};

class TestAnalyticsAdapter : public AnalyticsAdapter, public TestAdapterCore {
public:
    bool sendByDefault = true;

    // The qualified name is needed: a plain Init here would call this override again.
    void Init(std::function<void(bool)> onComplete) override { TestAdapterCore::Init(std::move(onComplete)); }
    std::string GetServiceKey() override { return serviceKey; }
    ConfigStatus configStatus() override { return ConfigStatus::Ok; }
    bool SendEventByDefault() override { return sendByDefault; }
    void LogEvent(const std::string& name, const QTXDictionary& parameters) override {
        events.push_back(name + " " + JsonUtils::DictionaryToJson(parameters, false, true));
    }
    void SetUserProperty(const std::string& key, const std::string& value) override {
        events.push_back("property " + key + "=" + value);
    }
};

class TestAdAdapter : public AdAdapter, public TestAdapterCore {
public:
    TestAdLogic interstitialLogic{AdType::Interstitial};
    TestAdLogic rewardLogic{AdType::VideoReward};

    AdLogic& interstitial() override { return interstitialLogic; }
    AdLogic& rewardVideo() override { return rewardLogic; }
    void Init(std::function<void(bool)> onComplete) override { TestAdapterCore::Init(std::move(onComplete)); }
    std::string GetServiceKey() override { return serviceKey; }
    ConfigStatus configStatus() override { return ConfigStatus::Ok; }
    void ShowBanner() override { events.push_back("ShowBanner"); }
    void HideBanner() override { events.push_back("HideBanner"); }
    void SetUserId(const std::string& userId) override { events.push_back("SetUserId " + userId); }
};

class TestRemoteConfigAdapter : public RemoteConfigAdapter, public TestAdapterCore {
public:
    void Init(std::function<void(bool)> onComplete) override { TestAdapterCore::Init(std::move(onComplete)); }
    std::string GetServiceKey() override { return serviceKey; }
    ConfigStatus configStatus() override { return ConfigStatus::Ok; }
    // Answers inside the call with success and a default result, whatever the answer mode.
    void FetchConfig(bool, std::function<void(bool, FetchResult)> onComplete) override {
        onComplete(true, {});
    }
};

// A configuration asset whose adapter fields are the entries of a map, found by name.
class TestConfigAsset : public ConfigAsset {
public:
    // A name must also be in the RegisterFields list to be found through reflection.
    std::map<std::string, std::shared_ptr<Adapter2>> adapters;

    // Makes the field names lookable; the names tests use.
    static void RegisterFields();
};

}  // namespace QTX::testing
