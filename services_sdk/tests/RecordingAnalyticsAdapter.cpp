#include "services_sdk/tests/RecordingAnalyticsAdapter.h"

#include <stdexcept>

#include "services_sdk/tests/TestAdapters.h"

namespace QTX::testing {

void RecordingAnalyticsAdapter::LogEvent(const std::string& eventNameToSend,
                                         const QTXDictionary& parameters) {
    if (!failWith.empty()) throw std::runtime_error(failWith);
    std::lock_guard lock(_mutex);
    _events.push_back({eventNameToSend, parameters});
}

void RecordingAnalyticsAdapter::SetUserProperty(const std::string& key, const std::string& value) {
    std::lock_guard lock(_mutex);
    _userProperties.emplace_back(key, value);
}

std::vector<RecordingAnalyticsAdapter::Sent> RecordingAnalyticsAdapter::events() const {
    std::lock_guard lock(_mutex);
    return _events;
}

std::vector<std::string> RecordingAnalyticsAdapter::names() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> names;
    for (const auto& event : _events)
        names.push_back(event.name);
    return names;
}

std::vector<std::pair<std::string, std::string>> RecordingAnalyticsAdapter::userProperties() const {
    std::lock_guard lock(_mutex);
    return _userProperties;
}

void RecordingAnalyticsAdapter::Clear() {
    std::lock_guard lock(_mutex);
    _events.clear();
    _userProperties.clear();
}

std::shared_ptr<RecordingAnalyticsAdapter> RecordingAnalyticsAdapter::Add(TestConfigAsset& config,
                                                                          const std::string& id,
                                                                          bool sendEventByDefault) {
    auto adapter = std::make_shared<RecordingAnalyticsAdapter>();
    adapter->sendByDefault = sendEventByDefault;
    config.adapters[id] = adapter;
    if (!Adapter2::Register(id, "1.0")) throw std::logic_error("adapter " + id + " did not register");
    return adapter;
}

}  // namespace QTX::testing
