#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Match/HudTrace.h"
#include "app/Match/NavigationTrace.h"
#include "app/Play/PlayReport.h"
#include "platform/Serialization/JsonTypes.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Resources/LocalResourceItem.h"
#include "screens/UI/Popups/GameResultPopup.h"

namespace app {

// What `game match` prints: one document whose keys stay in a fixed order.
struct MatchReport {
    // One analytics event as an outside SDK received it: its name and its keys, in order.
    struct SentEvent {
        std::string name;
        std::vector<std::string> keys;

        void ToJson(engine::JsonWriter& writer) const;
        // The event an outside SDK's record detail describes: "name {parameters}".
        static SentEvent Of(const std::string& detail);
    };
    struct ServiceEvents {
        std::string service;
        std::vector<SentEvent> events;

        void ToJson(engine::JsonWriter& writer) const;
    };
    // One profile value the run changed, by its path in the profile document.
    struct ProfileChange {
        std::string path;
        engine::Json before;
        engine::Json after;

        void ToJson(engine::JsonWriter& writer) const;
    };

    std::string songId;
    // "result", "firstRunResult" (the congratulations after a new player's first song) or "downloadFailed".
    std::string outcome;
    std::vector<NavigationTrace::Entry> navigation;
    // What the match's heads-up display showed, on the navigation's clock.
    std::vector<HudTrace::Entry> hud;
    std::vector<ServiceEvents> analytics;
    // The match as `game play` reports it; none when no match was played.
    std::optional<PlayReport> match;
    std::vector<LocalResourceItem> rewards;
    // The result popup's rows; none after the first-run song.
    std::vector<Screens::GameResultPopup::PlayerResultData> resultRows;
    std::vector<ProfileChange> profile;
    int32_t seed = 0;
    int32_t fps = 60;

    void ToJson(engine::JsonWriter& writer) const;

    // Every value that differs between the two profile documents, by path; arrays count as one value.
    static std::vector<ProfileChange> Changes(const engine::Json& before, const engine::Json& after);
};

}  // namespace app
