#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <vector>

#include "rhythm_engine/Rhythm/Core/SongData.h"
#include "rhythm_engine/Rhythm/Core/SongDataContainer.h"
#include "rhythm_engine/Rhythm/Core/SongMeta.h"

namespace Rhythm {

// Reads chart documents straight from the text into the records, without building a JSON tree first: a
// chart is loaded once per match and can hold tens of thousands of notes.
//
// Rules: a key matches a field by name, exactly or else ignoring ASCII case, and later keys overwrite earlier
// ones; keys that match nothing are skipped whatever they hold; a missing key keeps the record's default;
// null reads as the empty text for strings, no block for the song meta and an empty list for lists, and null
// entries of a list are dropped; integers take integral numbers in range, floats any number, bools only true
// and false, strings only strings. Anything else, and text that is not JSON, throws engine::JsonError with
// the value's path (e.g. "notes[3].time") and its line and column.
class SongDataReader {
public:
    // Where the notes of a document go, so that any note class can be read.
    class NoteSink {
    public:
        virtual ~NoteSink() = default;
        virtual void Clear() = 0;
        // A new default note at the end of the list.
        virtual SongData::Note& Append() = 0;
    };

    // The sink of a list of TNote.
    template <typename TNote>
    requires std::derived_from<TNote, SongData::Note>
    class NoteList : public NoteSink {
    public:
        explicit NoteList(std::vector<std::shared_ptr<TNote>>& notes) : _notes(notes) {}
        void Clear() override { _notes.clear(); }
        SongData::Note& Append() override { return *_notes.emplace_back(std::make_shared<TNote>()); }

    private:
        std::vector<std::shared_ptr<TNote>>& _notes;
    };

    SongDataReader() = delete;

    // Each fills its output in place and returns false, leaving it untouched, when the text is empty, blank
    // or the literal null. On an error the output may be partly filled.
    static bool ReadContainer(std::string_view text, SongDataContainer& container);
    // A {"notes": [...]} document.
    static bool ReadNotes(std::string_view text, NoteSink& notes);
    static bool ReadSongMeta(std::string_view text, SongMeta& songMeta);
    static bool ReadNote(std::string_view text, SongData::Note& note);
};

}  // namespace Rhythm
