/*
 * Keeps a running clock from one fetched time: OnAnswer stores that time with the real-time
 * reading at its arrival, and GetTime adds the seconds passed since. While nothing is stored, the
 * callback form of GetTime starts a fetch through UpdateTime. A failed answer goes to Retry, which
 * steps to the next provider and calls UpdateTime again.
 */
#include "services_sdk/Utils/QTXServerTime.h"

#include <algorithm>
#include <cmath>

#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXUtils.h"
#include "services_sdk/Utils/TimeApiTimeProvider.h"
#include "services_sdk/Utils/TimePageTimeProvider.h"

namespace QTX {

QTXServerTime::QTXServerTime()
    : providers{std::make_shared<TimeApiTimeProvider>(), std::make_shared<TimePageTimeProvider>()} {}

void QTXServerTime::ThrowIfDisabled() {
    const auto config = KelQTX::Config();
    QTXUtils::ThrowIf(!config || !config->enableServerTime,
                      "ServerTime is disabled, Please enable it in the KelQTXConfig");
}

void QTXServerTime::SetTimeProviders(std::vector<std::shared_ptr<IServerTimeProvider>> list) {
    const bool missing = std::any_of(list.begin(), list.end(), [](const auto& entry) { return !entry; });
    QTXUtils::ThrowIf(list.empty() || missing, "Server time providers list cannot be null or empty.");
    providers = std::move(list);
    // The old index could lie past the end of a shorter list, and provider() indexes without a
    // check.
    currentIndex = 0;
}

std::optional<engine::DateTime> QTXServerTime::GetTime() const {
    ThrowIfDisabled();
    if (!serverTime) return std::nullopt;
    return serverTime->AddSeconds(QTXUtils::RealtimeNow() - timeSinceFetchServerTime);
}

void QTXServerTime::GetTime(TimeCallback callback) {
    ThrowIfDisabled();
    if (!serverTime) {
        UpdateTime(std::move(callback));
        return;
    }
    QTXUtils::SafeInvoke(callback, GetTime());
}

void QTXServerTime::UpdateTime(TimeCallback callback) {
    // This copy of the pointer keeps the provider alive during the call, even if SetTimeProviders
    // replaces the list meanwhile.
    const auto asked = provider();
    asked->FetchServerTime(
        [this, alive = std::weak_ptr<bool>(_alive), callback](const ServerTimeData& answer) {
            if (!alive.expired()) OnAnswer(answer, callback);
        });
}

void QTXServerTime::OnAnswer(const ServerTimeData& answer, const TimeCallback& callback) {
    if (answer.time) {
        serverTime = answer.time;
        timeSinceFetchServerTime = QTXUtils::RealtimeNow();
        QTXUtils::SafeInvoke(callback, serverTime);
        return;
    }
    QTXUtils::SafeInvoke(callback, std::nullopt);
    QTXDebug::Log(answer.errorMessage.value_or(""));
    Retry();
}

void QTXServerTime::Retry() {
    const auto count = static_cast<int32_t>(providers.size());
    ++_retryCount;
    currentIndex = (currentIndex + 1) % count;
    if (_retryCount < count) {
        // No callback is passed on, because OnAnswer has already given the caller its empty
        // answer.
        UpdateTime();
        return;
    }
    // With two providers, the first failure asks the other one at once; the second waits 2^(2-2+1)
    // = 2 seconds, the third 4, and from the seventh on 64 and above are cut to 60.
    const float wait = std::min(static_cast<float>(std::pow(2.0, _retryCount - count + 1)), MAX_WAIT_TIME);
    QTXUtils::DelayCall(wait, [alive = std::weak_ptr<bool>(_alive), this] {
        if (!alive.expired()) UpdateTime();
    });
}

}  // namespace QTX
