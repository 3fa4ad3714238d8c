#pragma once

#include <string>
#include <vector>

#include "platform/Serialization/JsonWriter.h"

namespace app {

struct StartAdapterState {
    std::string id;
    // The SDK version the adapter registered with.
    std::string version;
    int32_t initOrder = 0;
    std::string status;
    // The outside SDK the adapter hands its calls to, and what that SDK received, in order.
    std::string service;
    std::vector<std::string> calls;

    void ToJson(engine::JsonWriter& writer) const;
};

// One outside SDK: where its record of the run is, relative to the persistent folder, how many calls it
// received, and the events among them in order.
struct StartServiceState {
    std::string name;
    std::string record;
    int32_t calls = 0;
    std::vector<std::string> events;

    void ToJson(engine::JsonWriter& writer) const;
};

struct StartModuleState {
    std::string name;
    std::string state;

    void ToJson(engine::JsonWriter& writer) const;
};

// The ad module after start-up: its adapter and that adapter's status, each full-screen format's load state
// ("None", "Requesting" or "Ready") and whether a banner is wanted.
struct StartAdsState {
    std::string adapter;
    std::string status;
    std::string interstitial;
    std::string rewardedVideo;
    bool bannerShowing = false;

    void ToJson(engine::JsonWriter& writer) const;
};

// What the live-content registry held after start-up.
struct StartLiveContent {
    bool loaded = false;
    // The ids of the current song list's songs.
    std::vector<std::string> songs;
    int32_t dancers = 0;
    int32_t avatars = 0;
    int32_t scoreConfigs = 0;
    int32_t botConfigs = 0;
    int32_t matchRules = 0;

    void ToJson(engine::JsonWriter& writer) const;
};

// What `game start` saw, printed as its report.
struct StartReport {
    std::string status;
    int32_t frames = 0;
    std::vector<std::string> summary;
    std::vector<StartModuleState> modules;
    std::vector<StartAdapterState> adapters;
    std::vector<StartServiceState> services;
    StartAdsState ads;
    std::string userId;
    int32_t session = 0;
    std::vector<std::string> events;
    std::vector<std::string> files;
    StartLiveContent liveContent;

    void ToJson(engine::JsonWriter& writer) const;
};

}  // namespace app
