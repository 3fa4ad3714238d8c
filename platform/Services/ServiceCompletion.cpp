/*
 * Maps the four lower-case mode names to their enum values by exact, case-sensitive comparison, so
 * "Delayed" is refused.
 */
#include "platform/Services/ServiceCompletion.h"

namespace engine {

bool TryParseServiceCompletion(std::string_view text, ServiceCompletion& completion) {
    if (text == "immediate") {
        completion = ServiceCompletion::Immediate;
    } else if (text == "delayed") {
        completion = ServiceCompletion::Delayed;
    } else if (text == "manual") {
        completion = ServiceCompletion::Manual;
    } else if (text == "never") {
        completion = ServiceCompletion::Never;
    } else {
        // The caller's value is left as it was.
        return false;
    }
    return true;
}

}  // namespace engine
