#pragma once

#include <string_view>

#include "platform/Core/Object.h"
#include "services_sdk/Utils/QTXString.h"

namespace QTX {

// Writes a QTXString to the engine log at one level and empties it. The engine log keeps no stack
// traces, so there is no stack-trace setting to switch off around the call.
class QTXStringExtension {
public:
    static constexpr std::string_view DigitChars = "0123456789";

    static void Log(QTXString& buffer, const engine::Object* context = nullptr);
    static void LogWarning(QTXString& buffer, const engine::Object* context = nullptr);
    static void LogError(QTXString& buffer, const engine::Object* context = nullptr);
};

}  // namespace QTX
