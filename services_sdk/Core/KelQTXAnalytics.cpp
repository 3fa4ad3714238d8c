/*
 * Takes analytics events from game code on different threads, queues them, and sends them on to
 * the registered adapters once per frame. A builder returned by the logging calls owns a pooled
 * record and queues it when destroyed; ProcessEventQueue later pops records, has SendEvent decide,
 * name and route them, and returns them to the pool. Event counts, funnel signatures and the
 * migration log live in one lazily loaded data object, saved after a batch when automatic flushing
 * is on. InitModule must have found adapters before the queue is processed, or events are dropped
 * as having no receiver.
 */
#include "services_sdk/Core/KelQTXAnalytics.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "platform/App/Application.h"
#include "platform/App/SystemInfo.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/Text/Unicode.h"
#include "platform/Util/Format.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Core/KelQTXUserProfile.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/JsonUtils.h"
#include "services_sdk/Utils/QTXFileUtils.h"
#include "services_sdk/Utils/QTXUtils.h"
#include "services_sdk/Utils/StoredCounter.h"

namespace QTX {

namespace {

using Analytics = KelQTX::Analytics;
using EventParams = Analytics::EventParams;

constexpr const char* kAccumulatedCount = "accumulated_count";
constexpr std::string_view kMigrationCounter = "[Analytics] migration count";

// The pipeline's process-wide state. Each lock guards only the members listed under it, and none is held
// while an adapter, a listener or the predicate runs.
struct ModuleState {
    std::mutex queueMutex;
    // First in, first out: Enqueue appends at the back and ProcessEventQueue takes from the front,
    // so events go out in the order their builders were finished, not the order they were begun.
    std::deque<std::unique_ptr<EventParams>> eventQueue;

    std::mutex adaptersMutex;
    std::vector<std::shared_ptr<AnalyticsAdapter>> listAdapters;

    QTXPool::Pool<std::unique_ptr<EventParams>> epPool{1};

    // Re-entrant: migration saves while it merges.
    std::recursive_mutex dataMutex;
    // Null until localData() first loads it; Reset() drops it again, which ends the life of
    // references handed out before.
    std::unique_ptr<Analytics::AnalyticsData> localData;

    std::mutex rulesMutex;
    // Keyed by the event name as queued, before a count is appended or the name is normalized.
    std::unordered_map<std::string, Analytics::EventConfig> sendAtCount;
    // Shared, so that a send takes it without copying the callable.
    std::shared_ptr<const std::function<bool(const EventParams&)>> logEventHook;

    std::mutex listenersMutex;
    // Never null, even with no listeners: SendEvent and the add and remove functions dereference
    // it without a check, so Reset() puts an empty list here rather than clearing the pointer.
    std::shared_ptr<const std::vector<Analytics::EventSentCallback>> onEventSent =
        std::make_shared<const std::vector<Analytics::EventSentCallback>>();

    // Main thread.
    std::unique_ptr<Analytics::SessionStat> sessionStat;
    // Handed out by config() as a writable reference while there is no configuration asset.
    AnalyticsConfig defaults;
};

// A function-local static is built on first use and exactly once even under concurrent calls, so
// events may be logged during static initialization of other code.
ModuleState& state() {
    static ModuleState instance;
    return instance;
}

// The whole text must be a decimal integer that fits 32 bits, otherwise the result is 0: "12"
// gives 12, while "12a", "+5", " 7" and an empty text give 0.
int32_t ParseCount(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Used in the error for an event that reached no adapter: it shows the settings on the record that
// steer counting and routing, without the parameters.
std::string FlagsJson(const EventParams& record) {
    engine::Json flags = engine::Json::object();
    flags["funnelSignature"] = record.funnelSignature;
    flags["accumulated"] = record.accumulated;
    flags["withinSession"] = record.withinSession;
    flags["doNotIncreaseCounter"] = record.doNotIncreaseCounter;
    flags["overrideConfig"] = record.overrideConfig;
    return engine::JsonSerializer::Dump(flags);
}

// A device id supplied by the caller wins, which is why the overloads with parameters call this
// after copying those in. A blank id is left out rather than sent as an empty value.
void AddDeviceId(const Analytics::IEventParamsBuilder& builder) {
    const auto* record = builder.record();
    if (!record || record->parameters.ContainsKey(KelQTX::UserProfile::KEL_DEVICE_ID_KEY)) return;
    const std::string deviceId = KelQTX::User().KelDeviceId();
    if (engine::Unicode::IsEmptyOrWhiteSpace(deviceId)) return;
    builder.AddParam(KelQTX::UserProfile::KEL_DEVICE_ID_KEY, deviceId);
}

// Expects the caller to hold dataMutex, as Migrate does. The first run stamps the device and
// versions; later runs only raise the count, so the log keeps describing the first migration.
void UpdateMigrationLog(Analytics::AnalyticsData& data) {
    auto& log = data.migrationLog;
    if (log.count == 0) {
        log.deviceId = engine::SystemInfo::deviceUniqueIdentifier();
        log.appVersion = engine::Application::version();
        log.kelQTXVersion = std::string(KelQTX::VERSION);
        log.count = 1;
        QTXDebug::Log("Analytics data was migrated successfully");
    } else {
        log.count = StoredCounter::Next(log.count, kMigrationCounter);
        QTXDebug::Log("Analytics data was migrated " + std::to_string(log.count) + " times");
        // Only the second migration raises the event; a third finds a count of 3 and just logs.
        // The returned builder is a temporary, so the event is queued at the end of this
        // statement, which takes queueMutex while dataMutex is held. Code holding queueMutex must
        // therefore not ask for dataMutex.
        if (log.count == 2)
            Analytics::LogEvent("migration_error", {{"device_id", log.deviceId},
                                                    {"app_version", log.appVersion},
                                                    {"kelqtx_version", log.kelQTXVersion}});
    }
    data.dirty = true;
}

}  // namespace

// The record.

void Analytics::EventParams::Reset() {
    // Records are reused through the pool, so a field added to the record has to be cleared here
    // too, or its value would leak into a later, unrelated event.
    eventName.clear();
    parameters = QTXDictionary{};
    funnelSignature.clear();
    accumulated = false;
    withinSession = false;
    doNotIncreaseCounter = false;
    isLoggedImmediately = false;
    overrideConfig = false;
    // The id sets come from a pool of their own and go back there; a blank record has none, which
    // IsForbidden reads as no restriction.
    QTXPool::ReturnAndNullize(ignoreAdapterIds);
    QTXPool::ReturnAndNullize(allowAdapterIds);
}

// The builder.

Analytics::IEventParamsBuilder& Analytics::IEventParamsBuilder::operator=(
    IEventParamsBuilder&& other) noexcept {
    // Without this check, assigning a builder to itself would queue its event at once, and
    // settings made on it afterwards would come too late.
    if (this == &other) return *this;
    // The event already held is finished and queued before being replaced; otherwise the
    // assignment would silently lose it.
    if (_record) Enqueue(std::move(_record));
    _record = std::move(other._record);
    return *this;
}

// This is what logs an ordinary event. When the caller ignores the returned builder, the event is
// queued at the end of that statement; a builder kept in a variable holds it back until the scope
// ends, so more parameters can still be added.
Analytics::IEventParamsBuilder::~IEventParamsBuilder() {
    if (_record) Enqueue(std::move(_record));
}

// Queuing.

Analytics::IEventParamsBuilder Analytics::Prepare(const std::string& eventName) {
    PrepareEventCheck(eventName);
    auto record = state().epPool.Get();
    record->SetEventName(eventName);
    return IEventParamsBuilder(std::move(record));
}

void Analytics::Enqueue(std::unique_ptr<EventParams> record) {
    auto& s = state();
    std::lock_guard lock(s.queueMutex);
    s.eventQueue.push_back(std::move(record));
}

Analytics::IEventParamsBuilder Analytics::LogEvent(const std::string& eventName) {
    bool noAdapter = false;
    {
        auto& s = state();
        std::lock_guard lock(s.adaptersMutex);
        // The result is copied out so that the lock is released before InitModule runs: that
        // function takes the same mutex, which is not re-entrant, and would deadlock.
        noAdapter = s.listAdapters.empty();
    }
    if (noAdapter) {
        // The adapter registry belongs to the main thread.
        if (OnMainThread())
            InitModule();
        else
            QTXUtils::DoOnMainThread(engine::Delegate<>(&Analytics::InitModule));
    }
    auto builder = Prepare(eventName);
    AddDeviceId(builder);
    QTXDebug::Log("Queued Event <" + eventName + ">");
    return builder;
}

// Null parameters are allowed and mean that the caller adds none.
Analytics::IEventParamsBuilder Analytics::LogEvent(const std::string& eventName,
                                                   const QTXDictionary* parameters) {
    auto builder = Prepare(eventName);
    if (parameters) {
        for (const auto& [key, value] : *parameters)
            builder.AddParam(key, value);
    }
    AddDeviceId(builder);
    return builder;
}

Analytics::IEventParamsBuilder Analytics::LogEvent(const std::string& eventName,
                                                   const std::vector<Pair>& pairs) {
    auto builder = Prepare(eventName);
    for (const auto& [key, value] : pairs)
        builder.AddParam(key, value);
    AddDeviceId(builder);
    return builder;
}

// The signature, not the name, makes the event a one-time step: SendEvent refuses a signature that
// was already sent, while the same name with a new signature passes.
Analytics::IEventParamsBuilder Analytics::LogFunnelEvent(const std::string& eventName,
                                                         const std::string& signature) {
    auto builder = LogEvent(eventName);
    builder.SetAsFunnel(signature);
    return builder;
}

Analytics::IEventParamsBuilder Analytics::LogFunnelEvent(const std::string& eventName,
                                                         const QTXDictionary& parameters,
                                                         const std::string& signature) {
    auto builder = LogEvent(eventName, &parameters);
    builder.SetAsFunnel(signature);
    return builder;
}

Analytics::IEventParamsBuilder Analytics::LogFunnelEvent(const std::string& eventName,
                                                         const std::string& signature,
                                                         const std::vector<Pair>& pairs) {
    auto builder = LogEvent(eventName, pairs);
    builder.SetAsFunnel(signature);
    return builder;
}

void Analytics::LogEventImmediately(const std::string& eventName) {
    LogEvent(eventName).LogImmediately();
}

void Analytics::LogEventImmediately(const std::string& eventName, const QTXDictionary& parameters) {
    LogEvent(eventName, &parameters).LogImmediately();
}

void Analytics::LogEventImmediately(const std::string& eventName, const std::vector<Pair>& pairs) {
    LogEvent(eventName, pairs).LogImmediately();
}

// Counters.

int32_t Analytics::GetAccumulatedCount(const std::string& eventName, bool withinSession) {
    // Held across the whole lookup, because the pointer from Find refers into shared data.
    // localData() locks the same mutex again, which works only because it is recursive. An unknown
    // event counts as 0.
    std::lock_guard lock(state().dataMutex);
    const auto* detail = localData().Find(eventName);
    if (!detail) return 0;
    return withinSession ? detail->countInSession : detail->totalCount;
}

// Asks whether the event has a row, not whether its count is above 0. Rows merged by Migrate
// therefore count as sent, and so does an event sent only with doNotIncreaseCounter, whose total
// stays 0.
bool Analytics::HasSent(const std::string& eventName) {
    if (engine::Unicode::IsEmptyOrWhiteSpace(eventName)) return false;
    std::lock_guard lock(state().dataMutex);
    return localData().Find(eventName) != nullptr;
}

int32_t Analytics::CountedEventTypes() {
    std::lock_guard lock(state().dataMutex);
    return localData().totalEventDetailCount();
}

bool Analytics::HasSentSignature(const std::string& signature) {
    std::lock_guard lock(state().dataMutex);
    return localData().HasSignature(signature);
}

// Routing and hooks.

void Analytics::SetLogEventCondition(std::function<bool(const EventParams&)> predicate) {
    auto& s = state();
    std::lock_guard lock(s.rulesMutex);
    if (s.logEventHook)
        QTXDebug::LogWarning("LogEventCondition has already set! Please make sure to call it once.");
    // The last predicate set wins despite the warning, and an empty one removes the condition. A
    // send that already took the old predicate keeps it alive through its shared pointer and
    // finishes with it.
    s.logEventHook =
        predicate ? std::make_shared<const std::function<bool(const EventParams&)>>(std::move(predicate))
                  : nullptr;
}

void Analytics::SetSendAtCount(const std::string& eventName, EventConfig config) {
    auto& s = state();
    std::lock_guard lock(s.rulesMutex);
    // Replaces an earlier rule for the same name as a whole; the lists of the two are not merged.
    s.sendAtCount[eventName] = std::move(config);
}

// Goes straight to the adapters registered at this moment, bypassing the event queue. Nothing is
// stored, so an adapter registered later is not told from here.
void Analytics::SetUserProperty(const std::string& key, const std::string& value) {
    for (const auto& adapter : adapters())
        QTXUtils::SafeInvoke([&] { adapter->SetUserProperty(key, value); });
}

void Analytics::OnlyAllowEvents(const std::vector<std::string>& eventNames,
                                const std::vector<std::string>& adapterIds) {
    SetAdapterList(eventNames, adapterIds, &AnalyticsAdapter::AlwaysSend);
}

void Analytics::OnlyBanEvents(const std::vector<std::string>& eventNames,
                              const std::vector<std::string>& adapterIds) {
    SetAdapterList(eventNames, adapterIds, &AnalyticsAdapter::NeverSend);
}

// The first adapter with each id takes the names as the given list; ids without an adapter are ignored.
void Analytics::SetAdapterList(const std::vector<std::string>& eventNames,
                               const std::vector<std::string>& adapterIds,
                               std::vector<std::string> AnalyticsAdapter::*list) {
    const auto registered = adapters();
    for (const auto& id : adapterIds) {
        const auto found = std::ranges::find(registered, id, &AnalyticsAdapter::adapterId);
        // The names replace the adapter's previous list instead of extending it, so successive
        // calls for one adapter must pass the full set.
        if (found != registered.end()) (**found).*list = eventNames;
    }
}

// Copy-on-write, so that raising takes a snapshot without holding the lock.
void Analytics::AddOnEventSent(const EventSentCallback& listener) {
    if (!listener) return;
    auto& s = state();
    std::lock_guard lock(s.listenersMutex);
    auto next = std::make_shared<std::vector<EventSentCallback>>(*s.onEventSent);
    // Removing an equal listener first means that adding it twice still calls it once per event;
    // adding it again moves it to the end of the calling order.
    std::erase(*next, listener);
    next->push_back(listener);
    s.onEventSent = std::move(next);
}

void Analytics::RemoveOnEventSent(const EventSentCallback& listener) {
    auto& s = state();
    std::lock_guard lock(s.listenersMutex);
    auto next = std::make_shared<std::vector<EventSentCallback>>(*s.onEventSent);
    std::erase(*next, listener);
    s.onEventSent = std::move(next);
}

// Migration and persistence.

Analytics::AnalyticsData& Analytics::localData() {
    auto& s = state();
    std::lock_guard lock(s.dataMutex);
    // Assigned only after loading has finished, so if loading throws, the pointer stays null and
    // the next call tries again. The reference returned below outlives this lock, so callers that
    // read or change the data hold dataMutex themselves.
    if (!s.localData) {
        auto data = std::make_unique<AnalyticsData>();
        QTXFileUtils::LoadJsonFromFile(*data);
        // What has just been read matches the file, so it needs no save until something changes.
        data->dirty = false;
        data->BuildCache();
        s.localData = std::move(data);
    }
    return *s.localData;
}

// The first call adds the old counts to the present ones. A later call does nothing unless
// checkMigrationIntegrity is on; then it takes in missing signatures and events, leaves existing
// totals alone, and counts as another migration only if it found a difference.
void Analytics::Migrate(const std::vector<std::string>* signatures,
                        const std::vector<std::pair<std::string, int32_t>>* counts) {
    std::lock_guard lock(state().dataMutex);
    auto& data = localData();
    if (data.migrationLog.count == 0) {
        MergeData(signatures, counts, true);
    } else if (!config().checkMigrationIntegrity ||
               MergeData(signatures, counts, false) == IntegrityFlag::Ok) {
        return;
    }
    UpdateMigrationLog(data);
    SaveIfDirty();
}

// Either pointer may be null, which skips that half. The kinds of difference are combined as bits,
// so one result can report a new funnel and a changed count together. With a stored total of 3 and
// an old count of 10, summing stores 13; without summing the total stays 3 and only DifferentCount
// is reported.
Analytics::IntegrityFlag Analytics::MergeData(const std::vector<std::string>* signatures,
                                              const std::vector<std::pair<std::string, int32_t>>* counts,
                                              bool sumEventCount) {
    std::lock_guard lock(state().dataMutex);
    auto& data = localData();
    int32_t result = 0;
    if (signatures) {
        for (const auto& signature : *signatures) {
            if (!data.AddSignature(signature)) continue;
            data.dirty = true;
            result |= static_cast<int32_t>(IntegrityFlag::NewFunnel);
        }
    }
    if (counts) {
        for (const auto& [name, count] : *counts) {
            auto* detail = data.Find(name);
            if (!detail) {
                // An event unknown here takes over its old total, with a session count of 0
                // because none of those sends belong to this session.
                data.AddEventDetail({name, count, 0});
                data.dirty = true;
                result |= static_cast<int32_t>(IntegrityFlag::NewEvent);
                continue;
            }
            if (detail->totalCount == count) continue;
            result |= static_cast<int32_t>(IntegrityFlag::DifferentCount);
            if (sumEventCount) {
                detail->totalCount = StoredCounter::Add(detail->totalCount, count,
                                                        [&name] { return EventDetail::CounterName(name); });
                data.dirty = true;
            }
        }
    }
    return static_cast<IntegrityFlag>(result);
}

bool Analytics::HasMigrated() {
    std::lock_guard lock(state().dataMutex);
    return localData().migrationLog.count > 0;
}

// With autoFlushEventDetail off this is the call that writes changed data, since SaveIfDirty then
// returns without saving. With it on, the call warns but still saves.
void Analytics::FlushEventDetails() {
    if (config().autoFlushEventDetail)
        QTXDebug::LogWarning(
            "[Analytics] This function FlushEventDetails() is not supposed to be called manually!");
    std::lock_guard lock(state().dataMutex);
    auto& data = localData();
    if (!data.dirty) return;
    data.dirty = false;
    QTXFileUtils::SaveJsonToFile(data);
}

void Analytics::ClearData() {
    auto& s = state();
    {
        std::lock_guard lock(s.dataMutex);
        auto& data = localData();
        data.Clear();
        data.dirty = true;
    }
    SaveIfDirty();
    if (s.sessionStat) s.sessionStat->DropWaitingRows();
    std::lock_guard lock(s.queueMutex);
    // Events still waiting are discarded as well, otherwise the next frame would send them and
    // count them into the data just emptied. Builders still alive elsewhere are not in the queue
    // yet and will add theirs later.
    s.eventQueue.clear();
}

// With automatic flushing off, the dirty flag is left set, so the change remains pending for
// FlushEventDetails.
void Analytics::SaveIfDirty() {
    if (!config().autoFlushEventDetail) return;
    std::lock_guard lock(state().dataMutex);
    auto& data = localData();
    if (!data.dirty) return;
    data.dirty = false;
    QTXFileUtils::SaveJsonToFile(data);
}

void Analytics::SaveSessionStat() {
    if (auto* stat = state().sessionStat.get()) stat->Save();
}

bool Analytics::enableAnalyticsLog() {
    return config().showAnalyticsLog;
}

void Analytics::SetEnableAnalyticsLog(bool value) {
    config().showAnalyticsLog = value;
}

// Looks the asset up on each call, so settings switch over once an asset exists. A value written
// while the defaults were in use stays in the defaults and is not carried into the asset.
AnalyticsConfig& Analytics::config() {
    if (const auto asset = KelQTX::Config()) return asset->analytics;
    return state().defaults;
}

// Lifecycle.

// Before the facade exists everything runs on the thread that starts the program.
bool Analytics::OnMainThread() {
    // A default-constructed thread id stands for no thread, which here means that the main thread
    // has not been recorded yet.
    return KelQTX::mainThreadId() == std::thread::id() || QTXUtils::isOnMainThread();
}

// May run more than once, as LogEvent calls for it while no adapter is known. The list is replaced
// rather than extended, so no adapter is entered twice. The adapters are gathered before the lock
// is taken, which keeps their code out of it.
void Analytics::InitModule() {
    auto& s = state();
    if (config().enableEventStat) s.sessionStat = std::make_unique<SessionStat>();
    auto registered = Adapter2::GetAllAdapter<AnalyticsAdapter>();
    std::lock_guard lock(s.adaptersMutex);
    s.listAdapters = std::move(registered);
}

// Events logged before this call are not lost: they wait in the queue and go out when the first
// frame update processes it.
void Analytics::StartModule() {
    QTXUtils::OnFrameUpdate(engine::Delegate<>(&Analytics::ProcessEventQueue));
}

// Returns a copy, so callers can loop over the adapters and call them without the lock; the shared
// pointers keep them alive even if the list is replaced meanwhile.
std::vector<std::shared_ptr<AnalyticsAdapter>> Analytics::adapters() {
    auto& s = state();
    std::lock_guard lock(s.adaptersMutex);
    return s.listAdapters;
}

// Null until InitModule runs with enableEventStat on, and again after Reset(), so callers have to
// check.
Analytics::SessionStat* Analytics::sessionStat() {
    return state().sessionStat.get();
}

void Analytics::ProcessEventQueue() {
    auto& s = state();
    {
        std::lock_guard lock(s.queueMutex);
        // An idle frame ends here, so it neither drops waiting statistics rows nor saves anything.
        if (s.eventQueue.empty()) return;
    }
    if (s.sessionStat) s.sessionStat->DropWaitingRows();
    const auto& immediate = config().immediatelyLoggedEvents;
    // One snapshot serves the whole pass, so an adapter registered while it runs gets its first
    // event in the next one.
    const auto targets = adapters();
    while (true) {
        std::unique_ptr<EventParams> record;
        {
            // Locked for one pop at a time, so adapters and listeners may log events while
            // SendEvent runs. Such events join the back of the queue and are handled in this same
            // loop, so a listener must not answer every event with a new one.
            std::lock_guard lock(s.queueMutex);
            if (s.eventQueue.empty()) break;
            record = std::move(s.eventQueue.front());
            s.eventQueue.pop_front();
        }
        // A record marked as logged immediately is not sent from here; it only goes back to the
        // pool.
        if (!record->isLoggedImmediately) {
            // The error is a reminder for the developer and does not stop the event, which is sent
            // all the same.
            if (std::ranges::find(immediate, record->eventName) != immediate.end())
                QTXDebug::LogError(
                    "This event '" + record->eventName +
                    "' must be sent immediately by KelQTX.Analytics.LogEvent(eventName).LogImmediately()");
            SendEvent(*record, targets);
        }
        s.epPool.Return(std::move(record));
    }
    // Saved once after the batch, not per event, so a burst of events costs a single write.
    SaveIfDirty();
    SaveSessionStat();
}

// With overrideConfig set, the record's own lists replace the adapter's rules. A filled ignore
// list decides alone and the allow list is not read: with ignore {a} and allow {b}, adapter c
// still gets the event. With neither filled, the event is let through.
bool Analytics::IsForbidden(const EventParams& record, AnalyticsAdapter& adapter) {
    if (!record.overrideConfig) return adapter.IsForbidden(record.eventName);
    if (record.ignoreAdapterIds && !record.ignoreAdapterIds->empty())
        return record.ignoreAdapterIds->contains(adapter.adapterId);
    if (record.allowAdapterIds && !record.allowAdapterIds->empty())
        return !record.allowAdapterIds->contains(adapter.adapterId);
    QTXDebug::LogWarning(
        "[KelQTX] Should never be here: overrideConfig == true but no id in listAdapterIds!");
    return false;
}

// Two adapters a and b give "listAdapters (2): [a,b]".
std::string Analytics::AdapterListText() {
    const auto list = adapters();
    std::string ids;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) ids += ',';
        ids += list[i]->adapterId;
    }
    return "listAdapters (" + std::to_string(list.size()) + "): [" + ids + "]";
}

// Counters, the funnel signature and the caller's count take effect only once an adapter has the event, so
// an event no adapter got can be sent again and is not counted.
bool Analytics::SendEvent(EventParams& record,
                          const std::vector<std::shared_ptr<AnalyticsAdapter>>& targets) {
    auto& s = state();
    const std::string& name = record.eventName;
    if (engine::Unicode::IsEmptyOrWhiteSpace(name)) {
        QTXDebug::LogError("[Analytics] Event name should not be null or empty! The event is dropped.");
        return false;
    }

    // The send decision.
    std::optional<EventConfig> rule;
    std::shared_ptr<const std::function<bool(const EventParams&)>> hook;
    {
        // Rule and predicate are copied out so that the predicate runs unlocked; it may then call
        // SetSendAtCount or SetLogEventCondition, which take this same non-recursive mutex.
        std::lock_guard lock(s.rulesMutex);
        if (const auto found = s.sendAtCount.find(name); found != s.sendAtCount.end()) rule = found->second;
        hook = s.logEventHook;
    }
    if (record.IsFunnelEvent()) {
        // Funnel events are checked against their signature alone; the count rule and the
        // predicate below do not apply to them.
        if (HasSentSignature(record.funnelSignature)) return false;
    } else {
        if (record.overrideConfig && record.allowAdapterIds && record.allowAdapterIds->empty()) {
            QTXDebug::LogWarning("Event <" + name + "> is skipped because no adapter is valid.");
            return false;
        }
        if (rule && !rule->listCount.empty() &&
            std::ranges::find(rule->listCount, GetAccumulatedCount(name, rule->withinSession)) ==
                rule->listCount.end())
            return false;
        if (hook && !(*hook)(record)) return false;
    }

    // The counts this event will have.
    int32_t countInSession = 0;
    // Worked out in local copies first, because the name and the parameters need the new counts
    // before it is known whether an adapter will take the event. They are written back only after
    // a successful send.
    int32_t totalCount = 0;
    {
        std::lock_guard lock(s.dataMutex);
        if (const auto* detail = localData().Find(name)) {
            countInSession = detail->countInSession;
            totalCount = detail->totalCount;
        }
    }
    if (!record.doNotIncreaseCounter) {
        const auto counter = [&name] { return EventDetail::CounterName(name); };
        countInSession = StoredCounter::Next(countInSession, counter);
        totalCount = StoredCounter::Next(totalCount, counter);
    }

    // The accumulated count.
    const AnalyticsConfig& settings = config();
    bool totalOverridden = false;
    const engine::Payload* supplied = record.parameters.Find(kAccumulatedCount);
    if (record.accumulated || supplied) {
        const int32_t count = record.withinSession ? countInSession : totalCount;
        if (!supplied) {
            EventParamsExtension::AddParam(record, kAccumulatedCount, count);
        } else {
            // A caller's count can correct the stored one. With a stored total of 4 this event is
            // number 5; if the caller passes "9" and migrateAccumulatedCount is on, the total
            // becomes 9 and is stored as such. Counts within a session are never corrected this
            // way.
            const int32_t callerCount = ParseCount(supplied->ToString());
            if (callerCount != count && settings.migrateAccumulatedCount && !record.withinSession) {
                QTXDebug::Log("[Analytics] Update event count of event <" + name + "> from " +
                              std::to_string(count) + " to " + std::to_string(callerCount));
                totalCount = callerCount;
                // Needed for an event with doNotIncreaseCounter, whose corrected total would
                // otherwise not mark the data as changed.
                totalOverridden = true;
            }
        }
    }

    // The name to send.
    std::string nameToSend = name;
    // With a count of 5 printed plainly, level_up goes out as level_up_5. The suffix comes before
    // normalization so that it is normalized along with the name; counters keep using the name
    // without it.
    if (rule && rule->appendCountToEventName)
        nameToSend += "_" + engine::Format::Number(rule->withinSession ? countInSession : totalCount,
                                                   rule->numberFormat);
    if (settings.normalizeEventName) NormalizeEventName(nameToSend, false);

    // The quality check, on the queued name.
    settings.quality.CheckEventQuality(name, record.parameters);

    // Routing; a throwing adapter is logged and does not count as a receiver.
    std::vector<std::string> receivers;
    for (const auto& adapter : targets) {
        if (IsForbidden(record, *adapter)) continue;
        try {
            adapter->LogEvent(nameToSend, record.parameters);
            // Reached only if the adapter returned normally, so a throwing adapter is not listed,
            // and the loop goes on to the next one.
            receivers.push_back(adapter->adapterId);
        } catch (...) {
            QTXDebug::LogError("[Analytics] Adapter <" + adapter->adapterId + "> failed to log event <" +
                               nameToSend + ">: " + QTXUtils::ExceptionText(std::current_exception()));
        }
    }

    // The result.
    if (receivers.empty()) {
        QTXDebug::LogError("Event <" + name + "> has been skipped (no matching Adapter)\n" +
                           FlagsJson(record));
        return false;
    }
    {
        std::lock_guard lock(s.dataMutex);
        auto& data = localData();
        if (record.IsFunnelEvent() && data.AddSignature(record.funnelSignature)) data.dirty = true;
        auto* detail = data.Find(name);
        if (!detail) {
            detail = data.AddEventDetail({name, 0, 0});
            // A new row has to be saved even when the counters do not move, since HasSent depends
            // on its presence.
            data.dirty = true;
        }
        if (!record.doNotIncreaseCounter || totalOverridden) data.dirty = true;
        detail->countInSession = countInSession;
        detail->totalCount = totalCount;
    }
    if (settings.showAnalyticsLog)
        QTXDebug::ForceLog("[Analytics] Event <" + nameToSend + "> (in session: " +
                           std::to_string(countInSession) + ", total: " + std::to_string(totalCount) + ")\n" +
                           JsonUtils::DictionaryToJson(record.parameters, true, true));
    std::shared_ptr<const std::vector<EventSentCallback>> listeners;
    {
        std::lock_guard lock(s.listenersMutex);
        // The snapshot lets a listener add or remove listeners during the call; the change takes
        // effect from the next event.
        listeners = s.onEventSent;
    }
    QTXUtils::SafeInvoke(*listeners, nameToSend, record.parameters);
    if (s.sessionStat)
        s.sessionStat->Queue({nameToSend, record.parameters,
                              JsonUtils::DictionaryToJson(record.parameters, false, true),
                              std::move(receivers)});
    return true;
}

// Locks are taken one after another, never nested, so this adds no lock order to respect. Counter
// changes not yet saved are lost, and the next use of localData() loads the file again. The record
// pool and the frame subscription are left as they are.
void Analytics::Reset() {
    auto& s = state();
    {
        std::lock_guard lock(s.queueMutex);
        s.eventQueue.clear();
    }
    {
        std::lock_guard lock(s.adaptersMutex);
        s.listAdapters.clear();
    }
    {
        std::lock_guard lock(s.dataMutex);
        s.localData.reset();
    }
    {
        std::lock_guard lock(s.rulesMutex);
        s.sendAtCount.clear();
        s.logEventHook.reset();
    }
    {
        std::lock_guard lock(s.listenersMutex);
        s.onEventSent = std::make_shared<const std::vector<EventSentCallback>>();
    }
    s.sessionStat.reset();
    s.defaults = AnalyticsConfig{};
}

}  // namespace QTX
