/*
 * Carries a field control's new value into the data object, through Apply directly or through
 * ApplyText for typed text.
 */
#include "toolkit/com.toolkit.devdeck/Builder/GMFieldChange.h"

#include <exception>

#include <fmt/format.h>

#include "platform/Log/Debug.h"

namespace Toolkit::DevDeck2 {

void GMFieldChange::Apply(GMDataCacher& data, const GMFieldInfo& field, const GMMethodInfo* callback,
                          const engine::Payload& value) {
    field.set(data, value);
    if (callback) callback->Invoke(data);
    // Saving last keeps what the callback changed too; an exception from the setter or callback
    // skips it.
    GMDataCacher::Save(data);
}

void GMFieldChange::ApplyText(GMDataCacher& data, const GMFieldInfo& field, const GMMethodInfo* callback,
                              const std::string& text) {
    engine::Payload value;
    try {
        value = field.type->Parse(text);
    } catch (const std::exception& error) {
        engine::Debug::LogError(fmt::format("{} : {}", field.name, error.what()));
        return;
    }
    // Stays outside the try, so errors from the setter or callback reach the caller.
    Apply(data, field, callback, value);
}

}  // namespace Toolkit::DevDeck2
