#pragma once

#include <memory>
#include <string>

#include "platform/Assets/Resources.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/tests/RecordingAnalyticsAdapter.h"
#include "services_sdk/tests/SdkTest.h"
#include "services_sdk/tests/TestAdapters.h"

namespace QTX::testing {

// A facade on the main thread (not started), a configuration asset of its own and recording adapters.
class AnalyticsTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        TestConfigAsset::RegisterFields();
        _config = std::make_shared<TestConfigAsset>();
        engine::Resources::Register(ConfigAsset::kResourceName, _config);
        CreateFacade();
    }
    void TearDown() override {
        engine::Resources::Register(ConfigAsset::kResourceName, nullptr);
        SdkTest::TearDown();
    }

    // Registers a recording adapter and lets the module pick it up.
    std::shared_ptr<RecordingAnalyticsAdapter> AddAdapter(const std::string& id,
                                                          bool sendEventByDefault = true) {
        auto adapter = RecordingAnalyticsAdapter::Add(*_config, id, sendEventByDefault);
        KelQTX::Analytics::InitModule();
        return adapter;
    }
    static void Pump() { KelQTX::Analytics::ProcessEventQueue(); }
    // Writes the pending saves and forgets the module's memory, as a new process would start.
    static void Restart() {
        QTXFileUtils::Shutdown();
        KelQTX::Analytics::Reset();
        KelQTX::Analytics::InitModule();
    }
    bool Logged(engine::LogType type, const std::string& text) const { return _log.Contains(type, text); }

    std::shared_ptr<TestConfigAsset> _config;
};

}  // namespace QTX::testing
