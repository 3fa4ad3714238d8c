#pragma once

#include <string>

#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"

// Whether the player has looked at something new since it appeared, shown as a badge at Path until then.
class SeenState {
public:
    virtual ~SeenState() = default;

    // Takes the badge path (written back on every start) and shows the badge while not seen.
    void Init(const std::string& path);
    // Clears the badge; the profile keeps the flag with its next save.
    void MarkSeen();

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;

    bool IsSeen = false;
    // Empty until the first Init; stored as null then.
    std::string Path;
};
