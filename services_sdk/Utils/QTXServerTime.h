#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/DateTime/DateTime.h"
#include "services_sdk/Utils/IServerTimeProvider.h"

namespace QTX {

// The server clock: fetches the time from a rotating list of providers, backing off up to a minute between
// rounds, and afterwards answers the fetched time plus the real time elapsed since, so the device clock
// plays no part. Main thread only.
class QTXServerTime {
public:
    using TimeCallback = std::function<void(std::optional<engine::DateTime>)>;

    static constexpr float MAX_WAIT_TIME = 60;

    QTXServerTime();
    QTXServerTime(const QTXServerTime&) = delete;
    QTXServerTime& operator=(const QTXServerTime&) = delete;

    // Throws QTXException for an empty list (or one holding a missing provider).
    void SetTimeProviders(std::vector<std::shared_ptr<IServerTimeProvider>> list);
    const std::shared_ptr<IServerTimeProvider>& provider() const { return providers[currentIndex]; }

    // Both throw QTXException while the service is switched off in the configuration.
    std::optional<engine::DateTime> GetTime() const;
    void GetTime(TimeCallback callback);

    // One fetch; on failure the next provider is asked, at once or after the back-off. The callback is
    // called once: with the time, or with nothing at the first failure.
    void UpdateTime(TimeCallback callback = {});

    int32_t retryCount() const { return _retryCount; }
    int32_t currentProviderIndex() const { return currentIndex; }

private:
    static void ThrowIfDisabled();
    void OnAnswer(const ServerTimeData& answer, const TimeCallback& callback);
    void Retry();

    std::vector<std::shared_ptr<IServerTimeProvider>> providers;
    int32_t currentIndex = 0;
    std::optional<engine::DateTime> serverTime;
    double timeSinceFetchServerTime = 0;
    int32_t _retryCount = 0;
    // Answers and retries hold it weakly, so those arriving after destruction are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace QTX
