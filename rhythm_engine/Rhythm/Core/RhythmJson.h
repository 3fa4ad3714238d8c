#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Serialization/JsonSerializer.h"
#include "platform/Serialization/JsonWriter.h"
#include "rhythm_engine/Rhythm/Core/SongData.h"
#include "rhythm_engine/Rhythm/Core/SongDataContainer.h"
#include "rhythm_engine/Rhythm/Core/SongDataReader.h"
#include "rhythm_engine/Rhythm/Core/SongMeta.h"
#include "rhythm_engine/Rhythm/Core/SongNote.h"

namespace Rhythm {

// JSON entry points of the chart records. The chart records (container, song meta block, notes and the
// notes-only wrapper) are read by SongDataReader; any other record with a FromJson member goes through the
// engine's serialiser.
class RhythmJson {
public:
    RhythmJson() = delete;

    // The notes-only document {"notes": [...]} of a note class.
    template <typename TNote>
    requires std::derived_from<TNote, SongData::Note>
    class Notes {
    public:
        class Wrapper {
        public:
            using NoteType = TNote;

            std::vector<std::shared_ptr<TNote>> notes;

            void ToJson(engine::JsonWriter& writer) const { writer.Write("notes", notes); }
        };

        Notes() = delete;

        // The document's notes; an empty list for an empty, blank or null text and for "notes": null.
        // Throws engine::JsonError.
        static std::vector<std::shared_ptr<TNote>> ParseNotes(std::string_view text) {
            const std::shared_ptr<Wrapper> wrapper = RhythmJson::FromJson<Wrapper>(text);
            if (!wrapper) return {};
            return std::move(wrapper->notes);
        }

        // Throws std::bad_cast for a note that is not a TNote.
        static std::string ToJson(const std::vector<std::shared_ptr<SongNote>>& notes, bool prettyPrint) {
            Wrapper wrapper;
            wrapper.notes.reserve(notes.size());
            for (const std::shared_ptr<SongNote>& note : notes) {
                std::shared_ptr<TNote> typed = std::dynamic_pointer_cast<TNote>(note);
                if (note && !typed) throw std::bad_cast();
                wrapper.notes.push_back(std::move(typed));
            }
            return RhythmJson::ToJson(wrapper, prettyPrint);
        }
    };

    // A new T read from text; nullptr for an empty or blank text and for the literal null. Throws
    // engine::JsonError for text that is not JSON or a value that does not fit its field.
    template <typename T>
    static std::shared_ptr<T> FromJson(std::string_view text) {
        if constexpr (!IsChartRecord<T>) {
            return engine::JsonSerializer::FromJson<std::shared_ptr<T>>(text);
        } else {
            auto result = std::make_shared<T>();
            if (!ReadChartRecord(text, *result)) return nullptr;
            return result;
        }
    }

    // Indented by two spaces when prettyPrint, else compact.
    template <typename T>
    static std::string ToJson(const T& value, bool prettyPrint) {
        return engine::JsonSerializer::ToJson(value, prettyPrint);
    }

private:
    template <typename T>
    static bool ReadChartRecord(std::string_view text, T& record) {
        if constexpr (std::is_same_v<T, SongDataContainer>) {
            return SongDataReader::ReadContainer(text, record);
        } else if constexpr (std::is_same_v<T, SongMeta>) {
            return SongDataReader::ReadSongMeta(text, record);
        } else if constexpr (std::derived_from<T, SongData::Note>) {
            return SongDataReader::ReadNote(text, record);
        } else {
            SongDataReader::NoteList<typename T::NoteType> sink(record.notes);
            return SongDataReader::ReadNotes(text, sink);
        }
    }

    template <typename T>
    static constexpr bool IsWrapper = requires {
        typename T::NoteType;
        requires std::is_same_v<T, typename Notes<typename T::NoteType>::Wrapper>;
    };
    template <typename T>
    static constexpr bool IsChartRecord =
        std::is_same_v<T, SongDataContainer> || std::is_same_v<T, SongMeta> ||
        std::derived_from<T, SongData::Note> || IsWrapper<T>;
};

}  // namespace Rhythm
