#pragma once

#include <functional>

namespace Keltonar::Vantrel {

// Runs a callback, optionally turning its errors into warnings.
class ActionExtensions {
public:
    using Action = std::function<void()>;

    // Errors are caught in the built application and pass through inside an editor.
    static void SafeInvoke(const Action& action);
    // With useTryCatch an error is logged as one warning (its type and message) and swallowed.
    static void SafeInvoke(const Action& action, bool useTryCatch);
};

}  // namespace Keltonar::Vantrel
