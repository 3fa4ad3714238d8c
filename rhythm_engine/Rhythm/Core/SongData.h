#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math/Vector.h"

namespace engine {
class JsonWriter;
}

namespace Rhythm {

// The records of a chart in memory. Only the holder's nested classes exist; it is never instantiated.
class SongData {
public:
    SongData() = delete;

    // One key/value pair on a note or a control point.
    class Meta {
    public:
        std::string key;
        std::string value;

        // value as a 32-bit integer; 0 when it does not parse.
        int32_t intValue() const;
        // value as a float; 0 when it does not parse.
        float floatValue() const;
        // Only for the key "color" with a value HexToColor reads; channels are 0..255, not 0..1.
        std::optional<engine::Color> color() const;
        // Only for the key "speed".
        std::optional<float> speed() const;

        void ToJson(engine::JsonWriter& writer) const;
        bool operator==(const Meta&) const = default;
    };

    // The fields notes and control points share.
    class NoteBase {
    public:
        virtual ~NoteBase() = 0;

        // Time and lane side by side: placing a tile reads both every frame.
        float time = 0;
        int32_t lane = 0;
        std::string type;
        std::string variant;
        std::vector<Meta> metas;

        [[deprecated(".laneIndex (0..N-1) is deprecated. Use .lane (1..N) instead")]] int32_t laneIndex()
            const {
            return lane - 1;
        }

        void ToJson(engine::JsonWriter& writer) const;

    protected:
        NoteBase() = default;
        NoteBase(const NoteBase&) = default;
        NoteBase(NoteBase&&) = default;
        NoteBase& operator=(const NoteBase&) = default;
        NoteBase& operator=(NoteBase&&) = default;
    };

    // A control point of a lasting note.
    class Control : public NoteBase {};

    class Note : public NoteBase {
    public:
        std::vector<Control> controls;
        // Not serialised: the position in the sorted note list, also the key of the note's live tile.
        int32_t index = 0;
        // Not serialised: the scrolled distance at the note's time, written when the chart is scheduled.
        float position = 0;
        // Not serialised: the note this one was cloned from.
        std::shared_ptr<Note> sourceNote;

        // Last control point's time minus the note's time; 0 for a short note. Controls are taken in list
        // order, unsorted.
        float duration() const;

        void ToJson(engine::JsonWriter& writer) const;
    };
};

}  // namespace Rhythm
