#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/App/Application.h"
#include "platform/Assets/Resources.h"
#include "services_sdk/Ad/AdShowContext.h"
#include "services_sdk/Core/KelQTXAds.h"
#include "services_sdk/tests/SdkTest.h"
#include "services_sdk/tests/TestAdapters.h"

namespace QTX::testing {

// A facade with an ad adapter registered under "IronSource" and the ad module initialised; the events of
// the ad module's dispatcher names are recorded as "NAME" or "NAME arg".
class AdTest : public SdkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    AdModuleConfig& adConfig() { return _config->ad; }
    TestAdLogic& inter() { return _adapter->interstitialLogic; }
    TestAdLogic& reward() { return _adapter->rewardLogic; }
    // Steps one frame at a time until the check holds, at most `frames` frames; whether it held.
    bool StepUntil(const std::function<bool()>& check, int frames);
    static void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
    // The show result callbacks received so far, in order.
    engine::Delegate<bool> RecordResult() {
        return engine::Delegate<bool>::Lambda([this](bool result) { _results.push_back(result); });
    }
    int Count(const std::string& event) const;
    // The last SDK line of that type, or "" without one.
    std::string Last(engine::LogType type) const;

    std::shared_ptr<TestConfigAsset> _config;
    std::shared_ptr<TestAdAdapter> _adapter;
    std::vector<std::string> _events;
    std::vector<bool> _results;
};

}  // namespace QTX::testing
