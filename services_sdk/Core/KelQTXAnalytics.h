#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Events/Delegate.h"
#include "platform/Reflection/Payload.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "services_sdk/Analytics/AnalyticsConfig.h"
#include "services_sdk/Core/AnalyticsAdapter.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Utils/IPoolItem.h"
#include "services_sdk/Utils/QTXDictionary.h"
#include "services_sdk/Utils/QTXPool.h"

namespace QTX {

class StringBuilder;

// The analytics pipeline. Events are prepared on the calling thread (any thread), queued when their
// builder's statement ends, and once per frame counted, named and handed to the analytics adapters on the
// main thread. Counters, funnel signatures and the migration record persist in the "AnalyticsData" file.
class KelQTX::Analytics {
public:
    using Pair = std::pair<std::string, engine::Payload>;
    using EventSentCallback = engine::Delegate<const std::string&, const QTXDictionary&>;

    // A counter of one event name.
    struct EventDetail {
        std::string eventName;
        int32_t totalCount = 0;
        // Not persisted: counts of this process only.
        int32_t countInSession = 0;

        void FromJson(const engine::JsonReader& reader);
        void ToJson(engine::JsonWriter& writer) const;
        // How warnings about the stored count name it.
        static std::string CounterName(const std::string& eventName);
    };

    struct MigrationLog {
        std::string deviceId;
        std::string appVersion;
        std::string kelQTXVersion;
        int32_t count = 0;

        void FromJson(const engine::JsonReader& reader);
        void ToJson(engine::JsonWriter& writer) const;
    };

    // A send-at-count rule.
    struct EventConfig {
        // Empty: no count restriction.
        std::vector<int32_t> listCount;
        bool withinSession = false;
        bool appendCountToEventName = false;
        // A .NET-style custom number format; empty writes the plain count.
        std::string numberFormat;
    };

    enum class IntegrityFlag : int32_t { Ok = 0, NewFunnel = 1, NewEvent = 2, DifferentCount = 4 };

    // One event record, recycled through the module's pool. Until its builder's statement ends it belongs
    // to the thread that prepares it; then to the pump.
    class EventParams final : public IPoolItem {
    public:
        std::string eventName;
        QTXDictionary parameters;
        std::string funnelSignature;
        bool accumulated = false;
        bool withinSession = false;
        bool doNotIncreaseCounter = false;
        bool isLoggedImmediately = false;
        bool overrideConfig = false;
        QTXPool::HashSetPtr ignoreAdapterIds;
        QTXPool::HashSetPtr allowAdapterIds;

        EventParams& SetEventName(std::string name) {
            eventName = std::move(name);
            return *this;
        }
        bool IsFunnelEvent() const { return !funnelSignature.empty(); }
        int32_t totalCount() const { return GetAccumulatedCount(eventName, false); }
        int32_t totalCountWithinSession() const { return GetAccumulatedCount(eventName, true); }

        void Reset() override;
    };

    // The handle LogEvent returns. It owns the prepared record and queues it when it is destroyed, that is
    // at the end of the caller's statement (or scope, for a named handle), so options never race with the
    // pump. The options are those of EventParamsExtension; an empty (moved-from) handle ignores them.
    class IEventParamsBuilder {
    public:
        IEventParamsBuilder() = default;
        explicit IEventParamsBuilder(std::unique_ptr<EventParams> record) : _record(std::move(record)) {}
        IEventParamsBuilder(IEventParamsBuilder&& other) noexcept = default;
        IEventParamsBuilder& operator=(IEventParamsBuilder&& other) noexcept;
        IEventParamsBuilder(const IEventParamsBuilder&) = delete;
        IEventParamsBuilder& operator=(const IEventParamsBuilder&) = delete;
        ~IEventParamsBuilder();

        // The record being prepared; null for an empty handle.
        EventParams* record() const { return _record.get(); }

        const IEventParamsBuilder& AddParam(const std::string& key, const engine::Payload& value) const;
        const IEventParamsBuilder& AddParam(const QTXDictionary* parameters) const;
        const IEventParamsBuilder& AddParam(const std::vector<Pair>& pairs) const;
        const IEventParamsBuilder& SetAsFunnel(const std::string& signature) const;
        const IEventParamsBuilder& SetAsAccumulated(bool withinSession = false) const;
        const IEventParamsBuilder& SkipAccumulatedCount() const;
        const IEventParamsBuilder& OnlyTo(const std::vector<std::string>& adapterIds) const;
        const IEventParamsBuilder& Except(const std::vector<std::string>& adapterIds) const;
        const IEventParamsBuilder& AttachParam_TimeDiffLastFire() const;
        const IEventParamsBuilder& AttachParam_InternetConnectionStatus() const;
        void LogImmediately() const;

    private:
        std::unique_ptr<EventParams> _record;
    };

    class AnalyticsData;
    class SessionStat;
    struct EventStat {
        std::string eventNameToSend;
        QTXDictionary eventParams;
        std::string eventParamsInJSON;
        std::vector<std::string> adapters;
    };

    // Queuing (any thread).

    // Logs "Queued Event <name>"; runs InitModule first while no adapter is known.
    static IEventParamsBuilder LogEvent(const std::string& eventName);
    // A null map is the same as none, without the "Queued Event" line.
    static IEventParamsBuilder LogEvent(const std::string& eventName, const QTXDictionary* parameters);
    static IEventParamsBuilder LogEvent(const std::string& eventName, const QTXDictionary& parameters) {
        return LogEvent(eventName, &parameters);
    }
    static IEventParamsBuilder LogEvent(const std::string& eventName, const std::vector<Pair>& pairs);
    static IEventParamsBuilder LogEvent(const std::string& eventName, std::initializer_list<Pair> pairs) {
        return LogEvent(eventName, std::vector<Pair>(pairs));
    }
    static IEventParamsBuilder LogFunnelEvent(const std::string& eventName, const std::string& signature);
    static IEventParamsBuilder LogFunnelEvent(const std::string& eventName, const QTXDictionary& parameters,
                                              const std::string& signature);
    static IEventParamsBuilder LogFunnelEvent(const std::string& eventName, const std::string& signature,
                                              const std::vector<Pair>& pairs);
    static void LogEventImmediately(const std::string& eventName);
    static void LogEventImmediately(const std::string& eventName, const QTXDictionary& parameters);
    static void LogEventImmediately(const std::string& eventName, const std::vector<Pair>& pairs);

    // Counters (any thread).

    // 0 for a name never counted; never creates a counter.
    static int32_t GetAccumulatedCount(const std::string& eventName, bool withinSession);
    static bool HasSent(const std::string& eventName);
    static bool HasSentSignature(const std::string& signature);

    // Routing and hooks (main thread).

    static void SetLogEventCondition(std::function<bool(const EventParams&)> predicate);
    static void SetUserProperty(const std::string& key, const std::string& value);
    static void OnlyAllowEvents(const std::vector<std::string>& eventNames,
                                const std::vector<std::string>& adapterIds);
    static void OnlyBanEvents(const std::vector<std::string>& eventNames,
                              const std::vector<std::string>& adapterIds);
    // Listeners get the name sent and the record's own map, valid only during the call. Any thread.
    static void AddOnEventSent(const EventSentCallback& listener);
    static void RemoveOnEventSent(const EventSentCallback& listener);
    // A send-at-count rule for a name; none exists unless added.
    static void SetSendAtCount(const std::string& eventName, EventConfig config);

    // Migration and persistence (main thread).

    static void Migrate(const std::vector<std::string>* signatures,
                        const std::vector<std::pair<std::string, int32_t>>* counts);
    static IntegrityFlag MergeData(const std::vector<std::string>* signatures,
                                   const std::vector<std::pair<std::string, int32_t>>* counts,
                                   bool sumEventCount);
    static bool HasMigrated();
    static void FlushEventDetails();
    // Forgets what the pipeline has counted: the funnel signatures, the counters and their look-up, the
    // migration record (saved so at once when the data was dirty), this run's statistics rows not yet
    // written, and the events still queued.
    static void ClearData();
    // Loaded on first access. Main thread; other threads use the counter queries above.
    static AnalyticsData& localData();

    static bool enableAnalyticsLog();
    static void SetEnableAnalyticsLog(bool value);
    // The configuration asset's analytics settings, or the defaults without an asset.
    static AnalyticsConfig& config();

    // Lifecycle (main thread).

    static void InitModule();
    static void StartModule();
    // One pump step: every queued record is sent (or refused) and recycled, then the saves.
    static void ProcessEventQueue();
    // The adapters the pipeline routes to, in registry order.
    static std::vector<std::shared_ptr<AnalyticsAdapter>> adapters();
    // The statistics of this run, or null when they are off.
    static SessionStat* sessionStat();
    // Forgets all module state, unsaved data included (a fresh process in tests).
    static void Reset();

    // Naming rules.

    static constexpr size_t kMaxNameLength = 40;
    static constexpr int32_t kMaxEventTypes = 500;
    static constexpr size_t kMaxParameters = 25;
    static constexpr size_t kMaxValueLength = 100;

    // Dry run: collects warnings into the buffer (when the log level is not None) and leaves the key;
    // otherwise rewrites the key when a rule changed it and logs nothing.
    static void NormalizeKeyString(std::string& key, StringBuilder* warningLog, bool dryRun);
    static void NormalizeEventName(std::string& eventName, bool dryRun);
    static void PrepareEventCheck(const std::string& eventName);
    static bool StringStartsWith(const StringBuilder* buffer, const std::string* prefix);

private:
    friend class EventParamsExtension;

    static IEventParamsBuilder Prepare(const std::string& eventName);
    static void Enqueue(std::unique_ptr<EventParams> record);
    // Sends one record to the adapters given, as the pump and immediate sending do; false when no adapter
    // got it.
    static bool SendEvent(EventParams& record, const std::vector<std::shared_ptr<AnalyticsAdapter>>& targets);
    static void SaveIfDirty();
    static void SaveSessionStat();
    static bool IsForbidden(const EventParams& record, AnalyticsAdapter& adapter);
    static std::string AdapterListText();
    static bool OnMainThread();
    static void SetAdapterList(const std::vector<std::string>& eventNames,
                               const std::vector<std::string>& adapterIds,
                               std::vector<std::string> AnalyticsAdapter::*list);
    static int32_t CountedEventTypes();
};

}  // namespace QTX

#include "services_sdk/Analytics/EventParamsExtension.h"
#include "services_sdk/Core/KelQTXAnalyticsData.h"
#include "services_sdk/Core/KelQTXAnalyticsSessionStat.h"
