/*
 * Runs a callback bare or inside a catch-all that logs instead of propagating; the one-argument
 * overload only chooses the mode and forwards.
 */
#include "view_framework/Extensions/ActionExtensions.h"

#include <exception>
#include <typeinfo>

#include "platform/App/Application.h"
#include "platform/Core/Object.h"
#include "platform/Log/Debug.h"

namespace Keltonar::Vantrel {

void ActionExtensions::SafeInvoke(const Action& action) {
    SafeInvoke(action, !engine::Application::isEditor());
}

void ActionExtensions::SafeInvoke(const Action& action, bool useTryCatch) {
    // Calling an empty std::function would throw std::bad_function_call, so both modes return
    // early here.
    if (!action) return;
    if (!useTryCatch) {
        action();
        return;
    }
    try {
        action();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(engine::TypeNameOf(typeid(e)) + ": " + e.what());
    } catch (...) {
        engine::Debug::LogWarning("unknown exception");
    }
}

}  // namespace Keltonar::Vantrel
