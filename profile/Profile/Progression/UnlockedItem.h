#pragma once

#include <string>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Sorvane/Profile/DataWithId.h"

// An item the player owns; unseen ones carry a badge until the player has looked at them. Dancers, avatars
// and frames each keep their own type on this record so their lists stay apart.
class UnlockedItem : public Sorvane::Profile::DataWithId {
public:
    UnlockedItem() = default;
    explicit UnlockedItem(std::string id, bool isSeen = false) : DataWithId(std::move(id)), IsSeen(isSeen) {}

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
