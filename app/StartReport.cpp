/*
 * Turns the result of a start-up run into JSON, one key per field. StartReport is the top level,
 * and the structs it holds name their own keys in their own ToJson. Readers of the printed report
 * look values up by these strings, so renaming one breaks them: the host's tests read "events",
 * "adapters" and "session".
 */
#include "app/StartReport.h"

namespace app {

void StartAdapterState::ToJson(engine::JsonWriter& writer) const {
    writer.Write("id", id);
    writer.Write("version", version);
    writer.Write("initOrder", initOrder);
    writer.Write("status", status);
    writer.Write("service", service);
    writer.Write("calls", calls);
}

void StartServiceState::ToJson(engine::JsonWriter& writer) const {
    writer.Write("name", name);
    writer.Write("record", record);
    // A number here, whereas "calls" in an adapter's state is the list of the calls themselves.
    writer.Write("calls", calls);
    writer.Write("events", events);
}

void StartModuleState::ToJson(engine::JsonWriter& writer) const {
    writer.Write("name", name);
    writer.Write("state", state);
}

void StartAdsState::ToJson(engine::JsonWriter& writer) const {
    writer.Write("adapter", adapter);
    writer.Write("status", status);
    writer.Write("interstitial", interstitial);
    writer.Write("rewardedVideo", rewardedVideo);
    writer.Write("bannerShowing", bannerShowing);
}

void StartLiveContent::ToJson(engine::JsonWriter& writer) const {
    writer.Write("loaded", loaded);
    // Written as the ids themselves; the kinds of content below are written as counts.
    writer.Write("songs", songs);
    writer.Write("dancers", dancers);
    writer.Write("avatars", avatars);
    writer.Write("scoreConfigs", scoreConfigs);
    writer.Write("botConfigs", botConfigs);
    writer.Write("matchRules", matchRules);
}

void StartReport::ToJson(engine::JsonWriter& writer) const {
    writer.Write("status", status);
    writer.Write("frames", frames);
    writer.Write("summary", summary);
    writer.Write("modules", modules);
    writer.Write("adapters", adapters);
    writer.Write("services", services);
    writer.Write("ads", ads);
    writer.Write("userId", userId);
    writer.Write("session", session);
    writer.Write("events", events);
    writer.Write("files", files);
    writer.Write("liveContent", liveContent);
}

}  // namespace app
