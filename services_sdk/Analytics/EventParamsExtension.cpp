/*
 * Fills in the record of an event before it is sent: its parameters, counting options and target
 * adapters. The handle's member functions forward to the static functions, which fetch the record
 * from the handle, change it and return the same handle for chaining. Single values, dictionaries
 * and pair lists all end in the AddParam that takes a record, so one set of rules covers them.
 * LogImmediately ends the chain by sending and saving on the main thread.
 */
#include "services_sdk/Analytics/EventParamsExtension.h"

#include <algorithm>

#include "platform/App/Application.h"
#include "platform/Text/Unicode.h"
#include "platform/Text/Utf16.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXPool.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {

namespace {

using Analytics = KelQTX::Analytics;

// Blank text is shown as a pair of quotes, so that an empty name or value stays visible in a log
// line.
std::string Shown(std::string_view text) {
    return engine::Unicode::IsEmptyOrWhiteSpace(text) ? "\"\"" : std::string(text);
}

}  // namespace

// Gives one line such as "Event <level_up> { score : 12, ... }". A missing value reads as null,
// which keeps it apart from blank text, shown as two quotes.
std::string EventParamsExtension::GetEventErrorDetail(std::string_view eventName, std::string_view paramName,
                                                      const engine::Payload& paramValue) {
    const std::string value = paramValue.empty() ? "null" : Shown(paramValue.ToString());
    return "Event <" + std::string(eventName) + "> { " + Shown(paramName) + " : " + value + ", ... }\n";
}

std::string EventParamsExtension::AppendEventErrorDetail(std::string_view message, std::string_view eventName,
                                                         std::string_view paramName,
                                                         const engine::Payload& paramValue) {
    return std::string(message) + "\n" + GetEventErrorDetail(eventName, paramName, paramValue);
}

// The value is tested first, then the key, then the room in the record. A refusal returns early
// and leaves the record as it was, so the caller's chain carries on with the parameters already
// accepted.
void EventParamsExtension::AddParam(Analytics::EventParams& record, const std::string& key,
                                    engine::Payload value) {
    const std::string& name = record.eventName;
    if (value.empty()) {
        QTXDebug::LogWarning(
            AppendEventErrorDetail("[Analytics] parameter value should not be null!", name, key, value));
        return;
    }
    if (value.Is<std::string>()) {
        const auto text = value.Get<std::string>();
        // Length is counted in UTF-16 units, not bytes, and the cut below uses the same units. A
        // character outside the basic plane, such as an emoji, takes two of them.
        const size_t length = engine::Utf16::Length(text);
        if (length > Analytics::kMaxValueLength) {
            // Logged before the cut, so the message shows the value in full.
            QTXDebug::LogWarning(
                AppendEventErrorDetail("[Analytics] parameter value length = " + std::to_string(length) +
                                           " > " + std::to_string(Analytics::kMaxValueLength) + " chars!",
                                       name, key, value));
            value = engine::Utf16::Prefix(text, Analytics::kMaxValueLength);
        }
    }
    if (engine::Unicode::IsEmptyOrWhiteSpace(key)) {
        QTXDebug::LogWarning(AppendEventErrorDetail("[Analytics] parameter name should not be null or empty!",
                                                    name, key, value));
        return;
    }
    // Keys are only reported while names are rewritten, and rewritten silently while names are not.
    std::string finalKey = key;
    const bool dryRun = Analytics::config().normalizeEventName;
    // The builder comes from a pool and has to be handed back on the way out; ReturnString does
    // that and yields the collected text in one step.
    auto warnings = QTXPool::GetStringBuilder();
    Analytics::NormalizeKeyString(finalKey, warnings.get(), dryRun);
    // Empty text means that normalization had nothing to report for this key.
    if (const auto collected = QTXPool::ReturnString(std::move(warnings)); collected && !collected->empty())
        QTXDebug::LogWarningOnce("[Analytics] normalized KeyValue applied for " +
                                     GetEventErrorDetail(name, key, value) + "\n" + *collected,
                                 "NormalizeParamKey <" + name + ">");
    // Compares the final key, so when keys are rewritten, two different spellings that end up
    // equal collide and the first one stays. Tested before the limit, so a repeated key in a full
    // record is reported as a duplicate.
    if (record.parameters.ContainsKey(finalKey)) {
        QTXDebug::LogWarning("Duplicated key: " + finalKey + ". Event name: " + name + "!");
        return;
    }
    // The test runs before the insertion: with a limit of 25, a record holding 24 takes one more
    // and a record holding 25 refuses.
    if (record.parameters.size() >= Analytics::kMaxParameters) {
        QTXDebug::LogWarning("Exceeded key: " + finalKey + ". Event name: " + name + "!");
        return;
    }
    record.parameters.Add(finalKey, std::move(value));
}

const EventParamsExtension::Builder& EventParamsExtension::AddParam(const Builder& builder,
                                                                    const std::string& key,
                                                                    const engine::Payload& value) {
    // A handle without a record makes the call do nothing, and the chain still continues.
    if (auto* record = builder.record()) AddParam(*record, key, value);
    return builder;
}

const EventParamsExtension::Builder& EventParamsExtension::AddParam(const Builder& builder,
                                                                    const QTXDictionary* parameters) {
    auto* record = builder.record();
    if (!record) return builder;
    // Only a null pointer is reported; an empty dictionary adds nothing and gives no warning.
    if (!parameters) {
        QTXDebug::LogWarning("Param dictionary is null. Event name: " + record->eventName + "!");
        return builder;
    }
    for (const auto& [key, value] : *parameters)
        AddParam(*record, key, value);
    return builder;
}

const EventParamsExtension::Builder& EventParamsExtension::AddParam(const Builder& builder,
                                                                    const std::vector<Pair>& pairs) {
    auto* record = builder.record();
    if (!record) return builder;
    if (pairs.empty()) {
        QTXDebug::LogWarning("Param tuple is null. Event name: " + record->eventName + "!");
        return builder;
    }
    // Pairs are added in list order, so of two pairs with the same key the earlier wins. A refused
    // pair does not stop the ones after it.
    for (const auto& [key, value] : pairs)
        AddParam(*record, key, value);
    return builder;
}

const EventParamsExtension::Builder& EventParamsExtension::SetAsFunnel(const Builder& builder,
                                                                       const std::string& signature) {
    if (auto* record = builder.record())
        record->funnelSignature = signature.empty() ? record->eventName : signature;
    return builder;
}

const EventParamsExtension::Builder& EventParamsExtension::SetAsAccumulated(const Builder& builder,
                                                                            bool withinSession) {
    if (auto* record = builder.record()) {
        // Both fields are set together, so calling this again replaces the earlier withinSession
        // choice.
        record->accumulated = true;
        record->withinSession = withinSession;
    }
    return builder;
}

const EventParamsExtension::Builder& EventParamsExtension::SkipAccumulatedCount(const Builder& builder) {
    if (auto* record = builder.record()) record->doNotIncreaseCounter = true;
    return builder;
}

// Restricts the event to the given adapters. It shares overrideConfig with Except, so whichever of
// the two is first accepted blocks the other as well as a repeat of itself.
const EventParamsExtension::Builder& EventParamsExtension::OnlyTo(
    const Builder& builder, const std::vector<std::string>& adapterIds) {
    auto* record = builder.record();
    if (!record) return builder;
    if (adapterIds.empty()) {
        QTXDebug::LogWarning("OnlyTo() expect at least one analytics id!");
        return builder;
    }
    if (record->overrideConfig) {
        QTXDebug::LogWarning("OnlyTo() can only be set once!");
        return builder;
    }
    const auto adapters = Analytics::adapters();
    auto allowed = QTXPool::GetHashSet();
    for (const auto& id : adapterIds) {
        // With no adapters registered there is nothing to compare against, so each id is accepted
        // as it stands. Otherwise an unknown id is logged and left out while the rest still count.
        const bool known = adapters.empty() || std::ranges::any_of(adapters, [&](const auto& adapter) {
                               return adapter->adapterId == id;
                           });
        if (known) {
            allowed->insert(id);
            continue;
        }
        QTXDebug::LogError("Cannot send event <" + record->eventName + "> to <" + id +
                           ">. Analytics adapter for <" + id + "> is not available.\n" +
                           Analytics::AdapterListText());
    }
    // Set even if every id was refused, so the restriction still holds and a later OnlyTo or
    // Except cannot replace it.
    record->overrideConfig = true;
    // An empty set makes the send step skip the event with a warning.
    QTXPool::ReturnAndNullize(record->allowAdapterIds);
    record->allowAdapterIds = std::move(allowed);
    return builder;
}

// Excludes the given adapters. Unlike OnlyTo, it does not compare the ids with the registered
// adapters, so an unknown id is stored without a message.
const EventParamsExtension::Builder& EventParamsExtension::Except(
    const Builder& builder, const std::vector<std::string>& adapterIds) {
    auto* record = builder.record();
    if (!record) return builder;
    if (adapterIds.empty()) {
        QTXDebug::LogWarning("Except() expect at least one analytics id!");
        return builder;
    }
    if (record->overrideConfig) {
        QTXDebug::LogWarning("Except() can only be set once!");
        return builder;
    }
    record->overrideConfig = true;
    // A set already on the record is kept and extended, so ids put there earlier remain excluded.
    if (!record->ignoreAdapterIds) record->ignoreAdapterIds = QTXPool::GetHashSet();
    record->ignoreAdapterIds->insert(adapterIds.begin(), adapterIds.end());
    return builder;
}

void EventParamsExtension::LogImmediately(const Builder& builder) {
    auto* record = builder.record();
    if (!record) return;
    // The counters and adapters belong to the main thread.
    if (!Analytics::OnMainThread()) return;
    // Marked before the send, so that SendEvent already sees the flag.
    record->isLoggedImmediately = true;
    Analytics::SendEvent(*record, Analytics::adapters());
    // Saving follows the send, so that changes the send makes to the statistics are included.
    Analytics::SaveSessionStat();
    Analytics::SaveIfDirty();
}

const EventParamsExtension::Builder& EventParamsExtension::AttachParam_TimeDiffLastFire(
    const Builder& builder) {
    if (auto* record = builder.record())
        AddParam(*record, "time_diff_last_fire", QTXUtils::GetTimeDiffLastFire(record->eventName));
    return builder;
}

const EventParamsExtension::Builder& EventParamsExtension::AttachParam_InternetConnectionStatus(
    const Builder& builder) {
    if (auto* record = builder.record()) {
        const bool wifi = engine::Application::internetReachability() ==
                          engine::NetworkReachability::ReachableViaLocalAreaNetwork;
        // Wrapped in std::string because the text rules test for that type, not for a character
        // pointer.
        AddParam(*record, "connection", std::string(wifi ? "online" : "offline"));
    }
    return builder;
}

// The handle's own chain.

using Builder = KelQTX::Analytics::IEventParamsBuilder;

// This and the members below only forward, so chaining on the handle and calling the static
// functions give the same result.
const Builder& Builder::AddParam(const std::string& key, const engine::Payload& value) const {
    return EventParamsExtension::AddParam(*this, key, value);
}
const Builder& Builder::AddParam(const QTXDictionary* parameters) const {
    return EventParamsExtension::AddParam(*this, parameters);
}
const Builder& Builder::AddParam(const std::vector<Pair>& pairs) const {
    return EventParamsExtension::AddParam(*this, pairs);
}
const Builder& Builder::SetAsFunnel(const std::string& signature) const {
    return EventParamsExtension::SetAsFunnel(*this, signature);
}
const Builder& Builder::SetAsAccumulated(bool withinSession) const {
    return EventParamsExtension::SetAsAccumulated(*this, withinSession);
}
const Builder& Builder::SkipAccumulatedCount() const {
    return EventParamsExtension::SkipAccumulatedCount(*this);
}
const Builder& Builder::OnlyTo(const std::vector<std::string>& adapterIds) const {
    return EventParamsExtension::OnlyTo(*this, adapterIds);
}
const Builder& Builder::Except(const std::vector<std::string>& adapterIds) const {
    return EventParamsExtension::Except(*this, adapterIds);
}
const Builder& Builder::AttachParam_TimeDiffLastFire() const {
    return EventParamsExtension::AttachParam_TimeDiffLastFire(*this);
}
const Builder& Builder::AttachParam_InternetConnectionStatus() const {
    return EventParamsExtension::AttachParam_InternetConnectionStatus(*this);
}
// Returns nothing, unlike the other members, so it can only stand last in a chain.
void Builder::LogImmediately() const {
    EventParamsExtension::LogImmediately(*this);
}

}  // namespace QTX
