#include "services_sdk/Core/KelQTXAnalytics.h"

#include <utility>

#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

namespace {
struct AnalyticsState {
    std::mutex mutex;
    std::vector<KelQTX::Analytics::QueuedEvent> queue;
    std::vector<KelQTX::Analytics::QueuedEvent> history;
    std::vector<std::shared_ptr<AnalyticsAdapter>> adapters;
};
AnalyticsState& state() {
    static AnalyticsState instance;
    return instance;
}
void PumpStep() {
    KelQTX::Analytics::Pump();
}
}  // namespace

void KelQTX::Analytics::InitModule() {
    state().adapters = Adapter2::GetAllAdapter<AnalyticsAdapter>();
}

void KelQTX::Analytics::StartModule() {
    QTXUtils::OnFrameUpdate(engine::Delegate<>(&PumpStep));
}

void KelQTX::Analytics::LogEvent(const std::string& eventName, QTXDictionary parameters, std::string onlyTo) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.queue.push_back({eventName, std::move(parameters), std::move(onlyTo)});
}

void KelQTX::Analytics::Pump() {
    auto& s = state();
    std::vector<QueuedEvent> taken;
    {
        std::lock_guard lock(s.mutex);
        taken.swap(s.queue);
    }
    for (auto& event : taken) {
        if (!event.onlyTo.empty()) {
            const auto adapter =
                std::dynamic_pointer_cast<AnalyticsAdapter>(Adapter2::GetAdapterById(event.onlyTo));
            if (!adapter) {
                QTXDebug::LogError("[Analytics] Adapter <" + event.onlyTo + "> not found, " + event.name +
                                   " dropped");
                continue;
            }
            QTXUtils::SafeInvoke([&] { adapter->LogEvent(event.name, event.parameters); });
        } else {
            for (const auto& adapter : s.adapters) {
                if (adapter->IsForbidden(event.name)) continue;
                QTXUtils::SafeInvoke([&] { adapter->LogEvent(event.name, event.parameters); });
            }
        }
        std::lock_guard lock(s.mutex);
        s.history.push_back(std::move(event));
    }
}

const std::vector<std::shared_ptr<AnalyticsAdapter>>& KelQTX::Analytics::adapters() {
    return state().adapters;
}

std::vector<KelQTX::Analytics::QueuedEvent> KelQTX::Analytics::history() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.history;
}

void KelQTX::Analytics::Reset() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.queue.clear();
    s.history.clear();
    s.adapters.clear();
}

}  // namespace QTX
