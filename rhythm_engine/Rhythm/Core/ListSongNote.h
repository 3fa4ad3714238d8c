#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Assets/Asset.h"
#include "rhythm_engine/Rhythm/Core/SongNote.h"

namespace Rhythm {

// The shared asset that holds the context's notes, kept sorted by time, then lane, and indexed.
class ListSongNote : public engine::Asset {
public:
    std::vector<std::shared_ptr<SongNote>> notes;

    int32_t noteCount() const { return static_cast<int32_t>(notes.size()); }

    // Throws std::out_of_range for an index outside 0..noteCount - 1.
    std::shared_ptr<SongNote> GetNoteAt(int32_t index) const;
    // The note as a T; nullptr when it is of another class.
    template <typename T>
    requires std::derived_from<T, SongNote> std::shared_ptr<T> GetNoteAt(int32_t index)
    const { return std::dynamic_pointer_cast<T>(GetNoteAt(index)); }

    // Replaces the notes with the given ones, in order, then sorts and indexes them. Missing entries are
    // left out: the list never holds one. The given list may be this list's own.
    template <typename T>
    requires std::derived_from<T, SongNote>
    void ResetSongNotes(const std::vector<std::shared_ptr<T>>& songNotes) {
        std::vector<std::shared_ptr<SongNote>> replacement;
        replacement.reserve(songNotes.size());
        for (const std::shared_ptr<T>& note : songNotes) {
            if (note) replacement.push_back(note);
        }
        notes = std::move(replacement);
        SortAndIndex();
    }

    // By time ascending (a NaN time first), then lane ascending; equal notes keep their order. Each note's
    // index becomes its position.
    void SortAndIndex();

    // Replaces the notes with the document's, in document order, neither sorted nor indexed. Throws
    // engine::JsonError.
    void FromJson(std::string_view text);
    // The notes-only document, compact.
    std::string ToJson() const;
};

}  // namespace Rhythm
