#pragma once

#include <string>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Sorvane/Profile/DataWithId.h"

// A dancer the player owns; unseen ones carry a badge until the player has looked at them.
class UnlockedDancer final : public Sorvane::Profile::DataWithId {
public:
    UnlockedDancer() = default;
    explicit UnlockedDancer(std::string id, bool isSeen = false)
        : DataWithId(std::move(id)), IsSeen(isSeen) {}

    void MarkSeen() { IsSeen = true; }

    void FromJson(const engine::JsonReader& reader) {
        DataWithId::FromJson(reader);
        reader.Read("is_seen", IsSeen);
    }
    void ToJson(engine::JsonWriter& writer) const {
        DataWithId::ToJson(writer);
        writer.Write("is_seen", IsSeen);
    }

    bool IsSeen = false;
};
