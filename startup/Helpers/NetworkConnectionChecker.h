#pragma once

#include <memory>
#include <vector>

#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/Task.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Events/Event.h"

namespace Startup {

// The gate in front of online-only actions. Offline, a check shows the no-network popup and holds its
// caller until the player retries with the network back; the test is the platform's reachability report
// alone, no request is sent. One instance, kept across scene loads.
class NetworkConnectionChecker final : public engine::Behaviour {
public:
    // The polling period of a waiting check, in game seconds.
    static constexpr float CheckInterval = 1.0f;
    // The spinner's time of a retry.
    static constexpr float RetrySeconds = 0.5f;

    static inline engine::Event<> OnNoInternet;
    static inline engine::Event<> OnInternetConnected;

    static NetworkConnectionChecker* Instance() { return _instance.get(); }
    // Any network counts, carrier data or a local one.
    static bool IsConnected();

    // Ends at once when connected, else after a retry that found the network (within a poll period).
    engine::Task<> CheckConnection();
    // One retry behind the spinner: true, releasing every waiting check, when the network is back; false,
    // with the toast "No internet connection", when it is not.
    engine::Task<bool> RetryConnection();

    // Checks waiting for a retry.
    std::size_t waitingChecks() const { return _waitingChecks.size(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<NetworkConnectionChecker> _instance;
    // The latest waiting check's source.
    std::shared_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
    // Every waiting check's source: a check that a newer one replaced still ends with the next success.
    std::vector<std::shared_ptr<engine::CancellationTokenSource>> _waitingChecks;
};

}  // namespace Startup
