/*
 * Runs callback lists from snapshots taken under the hub's lock.
 */
#include "services_sdk/Internal/QTXEngineCallback.h"

#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

void QTXEngineCallback::Invoke(CallbackList<>& list) {
    // Only DoOnceNextFrame, recognised by its address, is emptied; a callback that adds itself
    // again during the run waits for the next one.
    const auto taken = Take(list, &list == &DoOnceNextFrame);
    if (taken) QTXUtils::SafeInvoke(*taken);
}

void QTXEngineCallback::Invoke(CallbackList<bool>& list, bool value) {
    const auto taken = Take(list, false);
    if (taken) QTXUtils::SafeInvoke(*taken, value);
}

void QTXEngineCallback::Clear() {
    std::lock_guard lock(_locker);
    for (auto* list : {&OnAppQuit, &OnFrameUpdate, &DoOnceNextFrame, &OnLateUpdate, &OnEndOfFrame})
        list->_callbacks.reset();
    OnAppPause._callbacks.reset();
    OnAppFocus._callbacks.reset();
}

}  // namespace QTX
