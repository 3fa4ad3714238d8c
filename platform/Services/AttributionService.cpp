/*
 * Records attribution calls, keeps the events and revenues it accepts, and plays back preset
 * conversion data. InitSDK stores the listener and StartSDK captures it together with the settings
 * of that moment, so InitSDK has to come first for the data to reach anyone. The debug switch,
 * customer id and additional data leave a trace only in the record. State shared between calls
 * sits behind _stateMutex.
 */
#include "platform/Services/AttributionService.h"

#include <stdexcept>

#include "platform/Serialization/JsonTypes.h"
#include "platform/Util/SecretMask.h"

namespace engine {

namespace {
// Gives a JSON string literal with quotes and control characters escaped; invalid UTF-8 is
// replaced, not thrown on.
std::string Quoted(const std::string& text) {
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}
}  // namespace

void AttributionService::Settings::FromJson(const JsonReader& reader) {
    reader.Read("attributionId", attributionId);
    reader.Read("conversionData", conversionData);
    reader.Read("conversionDataText", conversionDataText);
    reader.Read("conversionFailure", conversionFailure);
    reader.Read("rejectedEvent", rejectedEvent);
}

AttributionService::AttributionService() : AttributionService(Settings{}) {}

AttributionService::AttributionService(Settings settings)
    : OutsideService("attribution"), _settings(std::move(settings)) {}

AttributionService::~AttributionService() {
    // Done while the members still exist, since a listener may call back into this service from an
    // answer.
    JoinAnswers();
}

void AttributionService::Configure(Settings settings) {
    std::lock_guard lock(_stateMutex);
    _settings = std::move(settings);
}

// Written pair by pair, because a JSON object type could reorder keys or drop duplicates. The
// pairs b=1, a=2 give {"b":"1","a":"2"}, and an empty map gives {}.
std::string AttributionService::TextMapJson(const TextMap& values) {
    std::string text = "{";
    for (size_t i = 0; i < values.size(); ++i)
        text += (i == 0 ? "" : ",") + Quoted(values[i].first) + ":" + Quoted(values[i].second);
    return text + "}";
}

void AttributionService::InitSDK(const std::string& devKey, ConversionListener listener) {
    // The key is a secret: the record keeps only its last four characters.
    Record("InitSDK", SecretMask::Mask(devKey));
    std::lock_guard lock(_stateMutex);
    // A later call replaces the listener, but a start already made keeps the one it captured.
    _listener = std::move(listener);
}

void AttributionService::SetIsDebug(bool isDebug) {
    Record("SetIsDebug", isDebug ? "true" : "false");
}

std::string AttributionService::GetAppsFlyerId() {
    Record("GetAppsFlyerId");
    std::lock_guard lock(_stateMutex);
    return _settings.attributionId;
}

void AttributionService::SetCustomerUserId(const std::string& userId) {
    Record("SetCustomerUserId", userId);
}

void AttributionService::SetAdditionalData(const TextMap& data) {
    Record("SetAdditionalData", TextMapJson(data));
}

void AttributionService::StartSDK() {
    Record("StartSDK");
    ServiceAnswer answer;
    ConversionListener listener;
    std::string data;
    std::string failure;
    {
        // Everything the answer needs is copied inside this block, so the mutex is free when
        // Respond runs; a listener called at once can then use isStarted or SendEvent without
        // deadlock.
        std::lock_guard lock(_stateMutex);
        _started = true;
        answer = _settings.conversionData;
        listener = _listener;
        data = _settings.conversionDataText;
        failure = _settings.conversionFailure;
    }
    Respond(answer, [listener = std::move(listener), data = std::move(data),
                     failure = std::move(failure)](bool succeeds) {
        // With no listener at start the answer is dropped; the start itself still counts.
        if (!listener) return;
        if (succeeds)
            listener(Conversion::DataReceived, data);
        else
            listener(Conversion::DataFailed, failure);
    });
}

void AttributionService::SendEvent(const std::string& name, const TextMap& values) {
    Record("SendEvent", name + " " + TextMapJson(values));
    std::lock_guard lock(_stateMutex);
    // The refused event is already in the record but never reaches events(). The empty check keeps
    // the default setting from refusing an event with an empty name.
    if (!_settings.rejectedEvent.empty() && name == _settings.rejectedEvent)
        throw std::invalid_argument("the attribution SDK refuses the event " + name);
    _events.push_back({name, values});
}

void AttributionService::LogAdRevenue(const AdRevenue& revenue) {
    // The amount is printed through Json because std::to_string stops at six decimals: 0.0000004
    // would read 0.000000 and not 4e-07.
    Record("LogAdRevenue", Quoted(revenue.monetizationNetwork) + " " +
                               std::to_string(revenue.mediationNetwork) + " " + revenue.currency + " " +
                               Json(revenue.revenue).dump() + " " +
                               TextMapJson(revenue.additionalParameters));
    std::lock_guard lock(_stateMutex);
    _adRevenues.push_back(revenue);
}

std::vector<AttributionService::InAppEvent> AttributionService::events() const {
    std::lock_guard lock(_stateMutex);
    return _events;
}

std::vector<AttributionService::AdRevenue> AttributionService::adRevenues() const {
    std::lock_guard lock(_stateMutex);
    return _adRevenues;
}

bool AttributionService::isStarted() const {
    std::lock_guard lock(_stateMutex);
    return _started;
}

}  // namespace engine
