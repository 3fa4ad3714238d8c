/*
 * Asks for the consent form and the tracking permission through ConsentHook and answers later
 * calls from a stored record. InitModule starts the form request when the configuration allows it,
 * and the shared task tracker lets that request run once while callers queue their callbacks on
 * it. Each hook answer is written to the record and saved before the caller hears of it. The
 * tracking permission has its own path, ATT::Request, which the tracker does not cover.
 */
#include "services_sdk/Consent/KelQTXConsent.h"

#include <optional>

#include "services_sdk/Consent/ConsentHook.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

namespace {
std::optional<ConsentData>& loadedData() {
    static std::optional<ConsentData> data;
    return data;
}
// With no configuration asset loaded, consent counts as automatic.
bool autoGetConsent() {
    const auto config = KelQTX::Config();
    return !config || config->autoGetConsent;
}
void SaveData() {
    QTXFileUtils::SaveJsonToFile(KelQTX::Consent::data(), false);
}
}  // namespace

// The reference points into the static optional, so it must not be kept across Reset, which
// destroys the value.
ConsentData& KelQTX::Consent::data() {
    auto& data = loadedData();
    if (!data) data = QTXFileUtils::LoadJsonFromFile<ConsentData>();
    return *data;
}

// None and NotRequired both count as unanswered, so ATT::Request goes on to the hook for them.
bool KelQTX::Consent::checkedATT() {
    return data().att == Status::Allowed || data().att == Status::NotAllowed;
}

bool KelQTX::Consent::allowedATT() {
    return data().att == Status::Allowed;
}

QTXTaskTracker<>& KelQTX::Consent::allConsentTaskTracker() {
    static QTXTaskTracker<> tracker;
    return tracker;
}

bool KelQTX::Consent::InitModule() {
    if (autoGetConsent()) RequestAllConsents();
    return true;
}

void KelQTX::Consent::RequestAllConsents(const engine::Delegate<>& onComplete) {
    auto& tracker = allConsentTaskTracker();
    // Registered before the HasStarted check, so a second caller is still queued although only the
    // first one opens the form.
    tracker.RegisterOnCompleteCallback(onComplete);
    if (tracker.HasStarted()) return;
    // Marked before the call because the form step can finish at once, with no hook or an answer
    // on record, and completion must not come ahead of the start.
    tracker.MarkStarted();
    // Success and error both complete the task, so a form that fails does not hold up whoever
    // waits for it.
    CMPConsent::ShowConsentFormIfRequired(
        [](bool) { allConsentTaskTracker().MarkCompleted(); },
        [](const std::string&) { allConsentTaskTracker().MarkCompleted(); });
}

void KelQTX::Consent::OnAllConsentsCompleted(const engine::Delegate<>& onComplete) {
    allConsentTaskTracker().RegisterOnCompleteCallback(onComplete);
}

void KelQTX::Consent::CMPConsent::ShowConsentFormIfRequired(std::function<void(bool)> onComplete,
                                                            std::function<void(std::string)> onError) {
    if (!ConsentHook::ShowConsentFormIfRequired) {
        QTXDebug::LogWarning("[Consent] ConsentHook.ShowConsentFormIfRequired is not implemented");
        if (onError) onError("ShowPrivacyForm is not implemented");
        return;
    }
    if (data().consentAlreadyShown) {
        QTXDebug::Log("[Consent] Consent form has already been shown");
        if (onComplete) onComplete(data().canRequestAds);
        return;
    }
    // Only an answer changes the record. An error leaves consentAlreadyShown false, so a later
    // direct call asks again.
    ConsentHook::ShowConsentFormIfRequired(
        [onComplete](bool canRequestAds) {
            data().canRequestAds = canRequestAds;
            data().consentAlreadyShown = true;
            SaveData();
            if (onComplete) onComplete(canRequestAds);
        },
        [onError](std::string error) {
            if (onError) onError(std::move(error));
        });
}

void KelQTX::Consent::ATT::Request(std::function<void(bool)> onComplete) {
    if (checkedATT()) {
        QTXDebug::Log("[Consent] ATT has already completed");
        if (onComplete) onComplete(allowedATT());
        return;
    }
    if (!ConsentHook::ATTRequest) {
        QTXDebug::LogWarning("[Consent] ConsentHook.ATTRequest is not implemented");
        // Reported as false but not stored: att keeps its value, and a later call can still ask
        // once a hook is set.
        if (onComplete) onComplete(false);
        return;
    }
    auto ask = [onComplete] {
        ConsentHook::ATTRequest([onComplete](bool isAllowed) {
            data().att = isAllowed ? Status::Allowed : Status::NotAllowed;
            SaveData();
            if (onComplete) onComplete(allowedATT());
        });
    };
    if (autoGetConsent())
        QTXUtils::DelayCall(1.0f, ask);
    else
        ask();
}

bool KelQTX::Consent::ATT::IsAllowed() {
    if (checkedATT()) return allowedATT();
    QTXDebug::LogWarning("[Consent] ATT has not completed yet");
    return false;
}

// Clears memory only. The saved file stays, so the next data() call loads the answers from it
// again, and the host has to set both hooks anew.
void KelQTX::Consent::Reset() {
    loadedData().reset();
    allConsentTaskTracker().Reset();
    ConsentHook::ShowConsentFormIfRequired = nullptr;
    ConsentHook::ATTRequest = nullptr;
}

}  // namespace QTX
