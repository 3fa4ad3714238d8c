#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "services_sdk/Core/AnalyticsAdapter.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace QTX::testing {

class TestConfigAsset;

// An analytics adapter for tests: it keeps a copy of every event and user property it receives (the
// pipeline's parameter map is only lent for the call), and can be told to fail.
class RecordingAnalyticsAdapter : public AnalyticsAdapter {
public:
    struct Sent {
        std::string name;
        QTXDictionary parameters;
    };

    bool sendByDefault = true;
    // When set, LogEvent throws this text instead of recording.
    std::string failWith;

    void Init(std::function<void(bool)> onComplete) override { onComplete(true); }
    std::string GetServiceKey() override { return {}; }
    ConfigStatus configStatus() override { return ConfigStatus::Ok; }
    bool SendEventByDefault() override { return sendByDefault; }
    void LogEvent(const std::string& eventNameToSend, const QTXDictionary& parameters) override;
    void SetUserProperty(const std::string& key, const std::string& value) override;

    std::vector<Sent> events() const;
    // The names received, in order.
    std::vector<std::string> names() const;
    std::vector<std::pair<std::string, std::string>> userProperties() const;
    void Clear();

    // Registers a new adapter under the id through the test configuration (whose field names include the
    // id) and returns it.
    static std::shared_ptr<RecordingAnalyticsAdapter> Add(TestConfigAsset& config, const std::string& id,
                                                          bool sendEventByDefault = true);

private:
    mutable std::mutex _mutex;
    std::vector<Sent> _events;
    std::vector<std::pair<std::string, std::string>> _userProperties;
};

}  // namespace QTX::testing
