/*
 * Guards index access to the notes, puts them in playing order and converts them to and from JSON.
 * FromJson leaves the document's order, so SortAndIndex has to follow before positions and indexes
 * agree.
 */
#include "rhythm_engine/Rhythm/Core/ListSongNote.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "rhythm_engine/Rhythm/Core/RhythmJson.h"
#include "rhythm_engine/Rhythm/Core/TimeOrder.h"

namespace Rhythm {

std::shared_ptr<SongNote> ListSongNote::GetNoteAt(int32_t index) const {
    if (index < 0 || index >= noteCount())
        throw std::out_of_range(fmt::format("note index {} is outside 0..{}", index, noteCount() - 1));
    return notes[static_cast<std::size_t>(index)];
}

void ListSongNote::SortAndIndex() {
    // Must come first, as the comparison and the indexing loop dereference every entry.
    std::erase(notes, nullptr);
    std::stable_sort(notes.begin(), notes.end(), [](const auto& a, const auto& b) {
        if (TimeOrder::Before(a->time, b->time)) return true;
        if (TimeOrder::Before(b->time, a->time)) return false;
        return a->lane < b->lane;
    });
    for (std::size_t i = 0; i < notes.size(); ++i)
        notes[i]->index = static_cast<int32_t>(i);
}

void ListSongNote::FromJson(std::string_view text) {
    // Parsing finishes before the assignment, so a parse error leaves the old notes in place.
    notes = RhythmJson::Notes<SongNote>::ParseNotes(text);
}

std::string ListSongNote::ToJson() const {
    return RhythmJson::Notes<SongNote>::ToJson(notes, false);
}

}  // namespace Rhythm
