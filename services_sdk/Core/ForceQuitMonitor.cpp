/*
 * Tracks one pending ad show in a record that outlives the process. The constructor subscribes to
 * sent analytics events, whose handlers set the record when a show is called and clear it when the
 * show ends. Those changes stay in memory until a pause, a focus loss or an impression writes them
 * out. At the next start, Init loads the file, reports a show still pending and clears it. Since
 * loading fills the same record that the handlers change, Init belongs before the first show.
 */
#include "services_sdk/Core/ForceQuitMonitor.h"

#include <exception>

#include "platform/Serialization/JsonSerializer.h"
#include "platform/Text/Unicode.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/JsonUtils.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

QTXDictionary ForceQuitMonitor::AdsEvent::Parameters() const {
    return QTXDictionary{{"reason", reason}, {"detail", detail}};
}

void ForceQuitMonitor::AdsEvent::FromJson(const engine::JsonReader& reader) {
    reader.Read("reason", reason);
    reader.Read("detail", detail);
}

void ForceQuitMonitor::AdsEvent::ToJson(engine::JsonWriter& writer) const {
    writer.Write("reason", reason);
    writer.Write("detail", detail);
}

void ForceQuitMonitor::ForceQuitData::SaveIfDirty(bool forceSave) {
    if (!isDirty && !forceSave) return;
    try {
        // Not SaveJsonToFile: it logs a failure and returns, and the record would be taken as saved.
        QTXFileUtils::Save(kClassName, engine::JsonSerializer::ToJson(*this), true);
        // Reached only when Save has not thrown, so a changed record stays dirty after a failure.
        isDirty = false;
    } catch (const std::exception& error) {
        QTXDebug::LogError(std::string("[ForceQuit] Could not save ForceQuitData: ") + error.what());
    }
}

// Testing the optional alone is not enough: a record saved with no show is written with an empty
// reason and may load as a present adsEvent, which must not be reported.
bool ForceQuitMonitor::ForceQuitData::HasPending() const {
    return adsEvent && !engine::Unicode::IsEmptyOrWhiteSpace(adsEvent->reason);
}

void ForceQuitMonitor::ForceQuitData::FromJson(const engine::JsonReader& reader) {
    reader.Read("adsEvent", adsEvent);
}

void ForceQuitMonitor::ForceQuitData::ToJson(engine::JsonWriter& writer) const {
    writer.Write("adsEvent", adsEvent.value_or(AdsEvent{}));
}

ForceQuitMonitor::ForceQuitMonitor() {
    KelQTX::Analytics::AddOnEventSent(
        KelQTX::Analytics::EventSentCallback(this, &ForceQuitMonitor::OnLogEvent));
    // Keyed by the exact name an event is sent under. For both formats, notready and finish clear
    // the record alike, as neither leaves an ad on screen.
    _eventHandlers = {
        {"fullads_show_called", [this](const QTXDictionary&) { OnShowCalled("watch_fullads"); }},
        {"videoads_show_called", [this](const QTXDictionary&) { OnShowCalled("watch_videoads"); }},
        {"ad_impression", [this](const QTXDictionary& parameters) { OnImpression(parameters); }},
        {"fullads_show_notready", [this](const QTXDictionary&) { OnShowEnded(); }},
        {"fullads_finish", [this](const QTXDictionary&) { OnShowEnded(); }},
        {"videoads_show_notready", [this](const QTXDictionary&) { OnShowEnded(); }},
        {"videoads_finish", [this](const QTXDictionary&) { OnShowEnded(); }},
    };
}

// The analytics subscription and the engine callbacks both refer to this object, so both must go
// before it does. The flag covers a monitor that was never given Init.
ForceQuitMonitor::~ForceQuitMonitor() {
    KelQTX::Analytics::RemoveOnEventSent(
        KelQTX::Analytics::EventSentCallback(this, &ForceQuitMonitor::OnLogEvent));
    if (_observing) QTXUtils::RemoveEngineCallbacks(this);
}

void ForceQuitMonitor::Init() {
    QTXUtils::AddEngineCallbacks(this);
    _observing = true;
    OnAppOpen();
}

void ForceQuitMonitor::OnAppOpen() {
    auto& record = data();
    QTXFileUtils::LoadJsonFromFile(record);
    if (!record.HasPending()) return;
    // Sent before the reset, since the parameters are read from the record. The event "force_quit"
    // has no handler in the map, so its own passage through OnLogEvent changes nothing.
    KelQTX::Analytics::LogEvent(AdsEvent::EVENT_NAME, record.adsEvent->Parameters());
    record.adsEvent.reset();
    record.isDirty = true;
    // Written now: a run killed before its first pause would otherwise report the same show again.
    record.SaveIfDirty(false);
}

void ForceQuitMonitor::OnLogEvent(const std::string& eventName, const QTXDictionary& parameters) {
    const auto handler = _eventHandlers.find(eventName);
    if (handler != _eventHandlers.end()) handler->second(parameters);
}

void ForceQuitMonitor::OnAppPause(bool pauseStatus) {
    if (pauseStatus) data().SaveIfDirty(false);
}

// Losing focus can come together with a pause; whichever arrives second finds isDirty already
// false after a successful save and writes nothing.
void ForceQuitMonitor::OnAppFocus(bool hasFocus) {
    if (!hasFocus) data().SaveIfDirty(false);
}

// Only the letters A to Z are lowered and other bytes stay as they are, so UTF-8 text is not
// damaged. For example, " Interstitial " becomes "interstitial", which OnImpression can compare
// directly.
std::string ForceQuitMonitor::GetStringValueOrDefault(const QTXDictionary& parameters, const std::string& key,
                                                      const std::string& defaultValue) {
    const auto* value = parameters.Find(key);
    if (!value || value->empty()) return defaultValue;
    std::string text(engine::Unicode::Trim(value->ToString()));
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

ForceQuitMonitor::ForceQuitData& ForceQuitMonitor::data() {
    if (!_localData) _localData = std::make_unique<ForceQuitData>();
    return *_localData;
}

// Replaces whatever was pending, including its detail, so the record describes the latest show
// only. It is just marked dirty here; the file follows at the next save.
void ForceQuitMonitor::OnShowCalled(const char* reason) {
    data().adsEvent = AdsEvent{reason, {}};
    data().isDirty = true;
}

// Clearing must be marked dirty as well: if the show had already been saved, the file still names
// it until the empty record is written over it.
void ForceQuitMonitor::OnShowEnded() {
    data().adsEvent.reset();
    data().isDirty = true;
}

void ForceQuitMonitor::OnImpression(const QTXDictionary& parameters) {
    const std::string format = GetStringValueOrDefault(parameters, "ad_format", "");
    // The two full-screen formats are the show itself; only other formats' impressions add detail.
    if (format == "rewarded_video" || format == "interstitial") return;
    auto& record = data();
    // An impression with no show pending has nothing to attach to; the check also guarantees that
    // adsEvent holds a value below.
    if (!record.HasPending()) return;
    const QTXDictionary detail{{"ad_source", GetStringValueOrDefault(parameters, "ad_source", "")},
                               {"ad_unit_name", GetStringValueOrDefault(parameters, "ad_unit_name", "")}};
    // A later impression during the same show overwrites the earlier detail. Both values have
    // passed through GetStringValueOrDefault, so the source and unit name are stored in lower
    // case.
    record.adsEvent->detail = JsonUtils::DictionaryToJson(detail, false, true);
    // Forced because setting the detail does not mark the record dirty; without it, a record
    // already saved would keep its old detail on disk.
    record.SaveIfDirty(true);
}

}  // namespace QTX
