#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/Assets/Resources.h"
#include "platform/Core/GameObject.h"
#include "platform/tests/support/EngineTest.h"
#include "services_sdk/Core/Adapter2.h"
#include "services_sdk/Core/AnalyticsAdapter.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXDictionary.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/Utils/QTXReflection.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace startup_test {

// One parameter as the adapter received it, as text.
using Param = std::pair<std::string, std::string>;

struct SentEvent {
    std::string name;
    std::vector<Param> params;
    // The values as they arrived, with their types.
    std::vector<std::pair<std::string, engine::Payload>> values;
};

// An analytics adapter that keeps what the pipeline hands it.
class RecordingAdapter : public QTX::AnalyticsAdapter {
public:
    void Init(std::function<void(bool)> onComplete) override { onComplete(true); }
    std::string GetServiceKey() override { return {}; }
    QTX::QTXInternal::ConfigStatus configStatus() override { return QTX::QTXInternal::ConfigStatus::Ok; }
    bool SendEventByDefault() override { return true; }
    void LogEvent(const std::string& name, const QTX::QTXDictionary& parameters) override {
        SentEvent event{name, {}, {}};
        for (const auto& [key, value] : parameters) {
            event.params.emplace_back(key, value.ToString());
            event.values.emplace_back(key, value);
        }
        std::lock_guard lock(_mutex);
        _sent.push_back(std::move(event));
    }
    void SetUserProperty(const std::string&, const std::string&) override {}

    std::vector<SentEvent> sent() const {
        std::lock_guard lock(_mutex);
        return _sent;
    }

private:
    mutable std::mutex _mutex;
    std::vector<SentEvent> _sent;
};

// The services SDK's configuration with one analytics adapter, "Recorder".
class RecordingConfig : public QTX::ConfigAsset {
public:
    std::shared_ptr<QTX::Adapter2> Recorder = std::make_shared<RecordingAdapter>();
};

// A fresh services SDK (not started) whose analytics pipeline sends to a recording adapter.
class AnalyticsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetSdk();
        QTX::KelQTX::runStartup = false;
        QTX::QTXReflection::RegisterField<RecordingConfig>("Recorder", &RecordingConfig::Recorder);
        _config = std::make_shared<RecordingConfig>();
        engine::Resources::Register(QTX::ConfigAsset::kResourceName, _config);
        engine::GameObject::Create("KelQTX")->AddComponent<QTX::KelQTX>();
        ASSERT_TRUE(QTX::Adapter2::Register("Recorder", "1.0"));
        QTX::KelQTX::Analytics::InitModule();
    }
    void TearDown() override {
        engine::Resources::Register(QTX::ConfigAsset::kResourceName, nullptr);
        EngineTest::TearDown();
        ResetSdk();
        QTX::KelQTX::runStartup = true;
    }

    // Runs the pipeline's send step and returns everything the adapter has received.
    std::vector<SentEvent> Sent() const {
        QTX::KelQTX::Analytics::ProcessEventQueue();
        return Received();
    }
    // What the adapter has received so far, without a send step.
    std::vector<SentEvent> Received() const {
        return std::static_pointer_cast<RecordingAdapter>(_config->Recorder)->sent();
    }

private:
    static void ResetSdk() {
        QTX::KelQTX::engineCallbacks().Clear();
        QTX::KelQTX::dispatcher().ClearAndReset();
        QTX::QTXDebug::Reset();
        QTX::QTXUtils::ResetTimeDiffLastFire();
        QTX::KelQTX::ResetStatics();
        QTX::QTXFileUtils::SetPassWait({});
        QTX::QTXFileUtils::Reset();
        QTX::KelQTX::Analytics::Reset();
        QTX::Adapter2::ResetRegistry();
    }

    std::shared_ptr<RecordingConfig> _config;
};

}  // namespace startup_test
