/*
 * Runs the platform's dependency check as a start-up hook and publishes its result through static
 * state. The check's answer is moved to the main thread, where the status and the checked flag are
 * set before the SDK continues and the listeners are told.
 */
#include "startup/Adapters/FirebaseHook.h"

#include <string>
#include <utility>

#include "platform/Services/OutsideServices.h"
#include "platform/Util/Format.h"
#include "services_sdk/Core/KelQTXHook.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace Startup {

void FirebaseHook::AutoStart() {
    QTX::KelQTX::Hook::Register(&FirebaseHook::CheckAndFixDependencies);
}

void FirebaseHook::CheckAndFixDependencies(std::function<void()> onComplete) {
    engine::OutsideServices::Analytics()->CheckAndFixDependenciesAsync(
        [onComplete = std::move(onComplete)](engine::DependencyStatus result) {
            QTX::QTXUtils::DoOnMainThread(engine::Delegate<>::Lambda([onComplete, result] {
                // Both fields are set before onComplete, so code it starts already sees the final
                // result. A failed check is logged, yet start-up still goes on.
                status = result;
                if (result != engine::DependencyStatus::Available)
                    QTX::QTXDebug::LogError(
                        engine::Format::String("Could not resolve all Firebase dependencies {0}",
                                               std::string(engine::ToString(result))));
                hasChecked = true;
                if (onComplete) onComplete();
                // The list is copied and emptied before the calls, so a listener that registers
                // during them finds hasChecked set and is answered at once.
                const auto listeners = onCheckDependenciesCompleteAction;
                onCheckDependenciesCompleteAction.Clear();
                listeners.Invoke(result);
            }));
        });
}

void FirebaseHook::OnCheckDependenciesComplete(const engine::Delegate<engine::DependencyStatus>& action) {
    if (hasChecked) {
        action(status);
        return;
    }
    onCheckDependenciesCompleteAction -= action;
    onCheckDependenciesCompleteAction += action;
}

void FirebaseHook::Reset() {
    status = engine::DependencyStatus::UnavailableUpdating;
    onCheckDependenciesCompleteAction.Clear();
    hasChecked = false;
}

}  // namespace Startup
