/*
 * Holds one shared instance of each service in a lazily built, mutex-guarded set of slots. The
 * accessors go through Get, which fills an empty slot and hands out shared ownership; Configure
 * and WriteRecordsTo reach the services through those same accessors. Reset empties the slots, so
 * the next access builds anew.
 */
#include "platform/Services/OutsideServices.h"

#include <mutex>

namespace engine {

namespace {

struct Instances {
    std::mutex mutex;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<RemoteConfigService> remoteConfig;
    std::shared_ptr<AdMediationService> adMediation;
    std::shared_ptr<AdQualityService> adQuality;
    std::shared_ptr<LiveOpsService> liveOps;
};

// A function-local static is built on first use, and the language makes that safe when several
// threads arrive together.
Instances& instances() {
    static Instances state;
    return state;
}

// The member pointer names the slot, so one body serves every service type. Creation happens under
// the lock, so two threads asking first get the same instance; a service's constructor must
// therefore not ask for a service itself, as the mutex is not recursive.
template <typename Service>
std::shared_ptr<Service> Get(std::shared_ptr<Service> Instances::*slot) {
    auto& state = instances();
    std::lock_guard lock(state.mutex);
    auto& service = state.*slot;
    if (!service) service = std::make_shared<Service>();
    return service;
}

}  // namespace

void OutsideServices::Settings::FromJson(const JsonReader& reader) {
    reader.Read("analytics", analytics);
    reader.Read("attribution", attribution);
    reader.Read("remoteConfig", remoteConfig);
    reader.Read("adMediation", adMediation);
    reader.Read("liveOps", liveOps);
}

std::shared_ptr<AnalyticsService> OutsideServices::Analytics() {
    return Get(&Instances::analytics);
}

std::shared_ptr<AttributionService> OutsideServices::Attribution() {
    return Get(&Instances::attribution);
}

std::shared_ptr<RemoteConfigService> OutsideServices::RemoteConfig() {
    return Get(&Instances::remoteConfig);
}

std::shared_ptr<AdMediationService> OutsideServices::AdMediation() {
    return Get(&Instances::adMediation);
}

std::shared_ptr<AdQualityService> OutsideServices::AdQuality() {
    return Get(&Instances::adQuality);
}

std::shared_ptr<LiveOpsService> OutsideServices::LiveOps() {
    return Get(&Instances::liveOps);
}

// Each accessor locks and unlocks on its own, so another thread may see some services configured
// and others not yet. The ad quality service has no settings member and is neither made nor
// changed here.
void OutsideServices::Configure(const Settings& settings) {
    Analytics()->Configure(settings.analytics);
    Attribution()->Configure(settings.attribution);
    RemoteConfig()->Configure(settings.remoteConfig);
    AdMediation()->Configure(settings.adMediation);
    LiveOps()->Configure(settings.liveOps);
}

bool OutsideServices::WriteRecordsTo(const std::filesystem::path& folder) {
    const std::shared_ptr<OutsideService> services[] = {Analytics(), Attribution(), RemoteConfig(),
                                                        AdMediation(), AdQuality()};
    bool written = true;
    // The write stands before "&& written", so one failure does not keep the later services from
    // being tried. The remote configuration service, for example, writes to "remote-config.jsonl".
    for (const auto& service : services)
        written = service->WriteRecordTo(folder / (service->name() + ".jsonl")) && written;
    return written;
}

void OutsideServices::Reset() {
    // Declared outside the block so that they outlive the lock; each swap leaves a null slot for
    // Get to refill.
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<AttributionService> attribution;
    std::shared_ptr<RemoteConfigService> remoteConfig;
    std::shared_ptr<AdMediationService> adMediation;
    std::shared_ptr<AdQualityService> adQuality;
    std::shared_ptr<LiveOpsService> liveOps;
    {
        auto& state = instances();
        std::lock_guard lock(state.mutex);
        analytics.swap(state.analytics);
        attribution.swap(state.attribution);
        remoteConfig.swap(state.remoteConfig);
        adMediation.swap(state.adMediation);
        adQuality.swap(state.adQuality);
        liveOps.swap(state.liveOps);
    }
    // The old stand-ins go (joining their answers) outside the lock, whose answers may ask for services.
}

}  // namespace engine
