#pragma once

#include <functional>

#include "platform/Events/Event.h"
#include "platform/Services/DependencyStatus.h"

namespace Startup {

// The analytics platform's dependency check, run once as an SDK start-up hook before any adapter starts.
// The analytics and remote-configuration adapters and the catalogue's direct path read its result.
// Main thread.
class FirebaseHook final {
public:
    // Not available until the check has finished, then its result.
    static inline engine::DependencyStatus status = engine::DependencyStatus::UnavailableUpdating;
    static inline engine::Event<engine::DependencyStatus> onCheckDependenciesCompleteAction;
    static inline bool hasChecked = false;

    // Registers the check as an SDK start-up hook, at load time.
    static void AutoStart();
    // Starts the check; when it completes (on the main thread) the SDK goes on, then the listeners hear it.
    static void CheckAndFixDependencies(std::function<void()> onComplete);
    // At once with the status when the check has finished, else when it does; a listener is held once.
    static void OnCheckDependenciesComplete(const engine::Delegate<engine::DependencyStatus>& action);

    static bool IsAvailable() { return status == engine::DependencyStatus::Available; }

    // Back to not checked, with no listeners (a fresh process, in tests).
    static void Reset();
};

}  // namespace Startup
