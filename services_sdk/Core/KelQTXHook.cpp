#include "services_sdk/Core/KelQTXHook.h"

#include <memory>

#include "platform/Log/Debug.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

void KelQTX::Hook::Register(HookFunction hook) {
    if (completed) {
        QTXDebug::LogWarning("Add happen too late: Hook completed!");
        return;
    }
    if (!hook) {
        QTXDebug::LogWarning("Hook is null???");
        return;
    }
    hooks.push_back(std::move(hook));
}

void KelQTX::Hook::TriggerHooks(std::function<void()> onComplete) {
    if (started || completed) {
        QTXDebug::LogWarning("Multiple calls TriggerHooks - should call once!");
        return;
    }
    started = true;
    onHookComplete = std::move(onComplete);
    Next();
}

void KelQTX::Hook::Next() {
    // Only the triggered chain runs, and it completes once.
    if (!started || completed) return;
    while (!hooks.empty()) {
        HookFunction hook = std::move(hooks.front());
        hooks.pop_front();
        auto used = std::make_shared<bool>(false);
        try {
            hook([used] {
                if (*used) return;
                *used = true;
                Next();
            });
            return;
        } catch (...) {
            engine::Debug::LogWarning("Exception while triggering hook: " +
                                      QTXUtils::ExceptionText(std::current_exception()));
            // A hook that handed on before it threw has already moved the chain along.
            if (*used) return;
            *used = true;
        }
    }
    completed = true;
    if (onHookComplete) onHookComplete();
}

void KelQTX::Hook::Reset() {
    hooks.clear();
    started = false;
    completed = false;
    onHookComplete = nullptr;
}

}  // namespace QTX
