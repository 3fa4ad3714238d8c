#pragma once

#include <cstdint>
#include <string>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

namespace Match {

// One participant of a match. Entry 0 of a participant list is the player, then one entry per bot.
class MatchPlayerInfo {
public:
    std::string UserName;
    // Live-content avatar id.
    std::string UserAvatar;
    int32_t Level = 0;
    // Live-content dancer id.
    std::string Dancer;
    // Live-content frame id.
    std::string FrameId;

    bool operator==(const MatchPlayerInfo&) const = default;

    // Serialisable so that a scene component can hold a list of them as its defaults.
    void FromJson(const engine::JsonReader& reader) {
        reader.Read("UserName", UserName);
        reader.Read("UserAvatar", UserAvatar);
        reader.Read("Level", Level);
        reader.Read("Dancer", Dancer);
        reader.Read("FrameId", FrameId);
    }
    void ToJson(engine::JsonWriter& writer) const {
        writer.Write("UserName", UserName);
        writer.Write("UserAvatar", UserAvatar);
        writer.Write("Level", Level);
        writer.Write("Dancer", Dancer);
        writer.Write("FrameId", FrameId);
    }
};

}  // namespace Match
