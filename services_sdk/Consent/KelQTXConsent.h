#pragma once

#include <functional>
#include <string>

#include "platform/Events/Delegate.h"
#include "services_sdk/Consent/ConsentData.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Internal/QTXTaskTracker.h"

namespace QTX {

// The user's answers to the tracking permission (ATT) and the consent form (CMP). The dialogs come from
// ConsentHook; the answers are asked at most once per install and kept in "ConsentData". Main thread.
class KelQTX::Consent {
public:
    using Status = ConsentData::Status;

    class CMPConsent {
    public:
        static void ShowConsentFormIfRequired(std::function<void(bool)> onComplete,
                                              std::function<void(std::string)> onError);
    };

    class ATT {
    public:
        static void Request(std::function<void(bool)> onComplete);
        static bool IsAllowed();
    };

    static bool InitModule();
    static void RequestAllConsents(const engine::Delegate<>& onComplete = {});
    static void OnAllConsentsCompleted(const engine::Delegate<>& onComplete);

    // Loaded from its file on first use.
    static ConsentData& data();
    static bool checkedATT();
    static bool allowedATT();
    static QTXTaskTracker<>& allConsentTaskTracker();

    static void Reset();
};

}  // namespace QTX
