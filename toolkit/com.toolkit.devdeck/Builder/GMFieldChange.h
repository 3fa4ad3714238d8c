#pragma once

#include <memory>

#include "platform/Reflection/Payload.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMDataCacher.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMFieldInfo.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMMethodInfo.h"

namespace Toolkit::DevDeck2 {

// What a field control does with a new value: store it, run the field's callback, save the data object.
class GMFieldChange {
public:
    // The message every field control logs when binding fails.
    static constexpr const char* kBindingError = "DevDeck Toogle Error : ";
    static constexpr const char* kCastError = "Error cast value";

    static void Apply(GMDataCacher& data, const GMFieldInfo& field, const GMMethodInfo* callback,
                      const engine::Payload& value);
    // As Apply, from text converted to the field's type; a text that does not convert is logged and
    // changes nothing.
    static void ApplyText(GMDataCacher& data, const GMFieldInfo& field, const GMMethodInfo* callback,
                          const std::string& text);
};

}  // namespace Toolkit::DevDeck2
