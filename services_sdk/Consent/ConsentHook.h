#pragma once

#include <functional>
#include <string>

namespace QTX {

// The consent dialogs, supplied by the host; empty when it supplies none. Both answer on the main thread.
struct ConsentHook {
    using FormCompletion = std::function<void(bool canRequestAds)>;
    using FormError = std::function<void(std::string error)>;
    using ATTCompletion = std::function<void(bool isAllowed)>;

    static inline std::function<void(FormCompletion, FormError)> ShowConsentFormIfRequired;
    static inline std::function<void(ATTCompletion)> ATTRequest;
};

}  // namespace QTX
