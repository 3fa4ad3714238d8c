/*
 * Stores a value only if it is not blank, while ClearShowDetails empties the fields directly
 * because Assign would refuse the blanks.
 */
#include "services_sdk/Core/Context.h"

#include "platform/Text/Unicode.h"
#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {

void Context::Assign(std::string& field, std::string_view value, std::string_view name) {
    if (engine::Unicode::IsEmptyOrWhiteSpace(value)) {
        QTXDebug::LogWarning("[Context] " + std::string(name) + " is empty");
        return;
    }
    // Stored untrimmed: " " is refused, but " Home " keeps its spaces.
    field = value;
}

void Context::ClearShowDetails() {
    _songCXRid.clear();
    _songName.clear();
    _songUnlockType.clear();
    _reward.clear();
}

}  // namespace QTX
