#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "services_sdk/Internal/IOnAppFocus.h"
#include "services_sdk/Internal/IOnAppPause.h"
#include "services_sdk/Utils/QTXDictionary.h"

namespace QTX {

// Remembers a full-screen ad show that was called and has not finished, learnt from the game's ad
// analytics events, and reports it at the next start as "force_quit": the user killed the application
// while the ad was up.
class ForceQuitMonitor : public IOnAppFocus, public IOnAppPause {
public:
    // The pending ad show.
    struct AdsEvent {
        static constexpr const char* EVENT_NAME = "force_quit";

        // "watch_fullads" or "watch_videoads"; blank means nothing is pending.
        std::string reason;
        // Compact JSON with the source and unit of an impression seen while the show was pending.
        std::string detail;

        QTXDictionary Parameters() const;
        void FromJson(const engine::JsonReader& reader);
        void ToJson(engine::JsonWriter& writer) const;
    };

    // The SDK file "ForceQuitData".
    struct ForceQuitData {
        static constexpr const char* kClassName = "ForceQuitData";

        std::optional<AdsEvent> adsEvent;
        // Changed since the last save; not in the file.
        bool isDirty = false;

        // Writes the record now, when it changed or when forced. The write is immediate, never deferred: the
        // record exists for the kill that follows a pause, which a deferred write would not survive. A
        // failed write is logged and leaves the record dirty for the next chance.
        void SaveIfDirty(bool forceSave);
        bool HasPending() const;
        void FromJson(const engine::JsonReader& reader);
        // No pending show is written as an object with two empty strings.
        void ToJson(engine::JsonWriter& writer) const;
    };

    // Listens to every event the analytics pipeline sends.
    ForceQuitMonitor();
    ~ForceQuitMonitor() override;
    ForceQuitMonitor(const ForceQuitMonitor&) = delete;
    ForceQuitMonitor& operator=(const ForceQuitMonitor&) = delete;

    // Follows pauses and focus changes from now on, then reports what the last run left pending.
    void Init();
    void OnAppOpen();
    // The reaction to one sent event (by the name it was sent under); other events are ignored.
    void OnLogEvent(const std::string& eventName, const QTXDictionary& parameters);
    void OnAppPause(bool pauseStatus) override;
    void OnAppFocus(bool hasFocus) override;

    const ForceQuitData& localData() { return data(); }

    // The value's text, trimmed and lower-cased; the default when the key is missing or holds none.
    static std::string GetStringValueOrDefault(const QTXDictionary& parameters, const std::string& key,
                                               const std::string& defaultValue);

private:
    ForceQuitData& data();
    void OnShowCalled(const char* reason);
    void OnShowEnded();
    void OnImpression(const QTXDictionary& parameters);

    std::unique_ptr<ForceQuitData> _localData;
    std::unordered_map<std::string, std::function<void(const QTXDictionary&)>> _eventHandlers;
    bool _observing = false;
};

}  // namespace QTX
