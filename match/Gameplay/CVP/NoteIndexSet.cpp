/*
 * Empties the set, then grows its marks to the song's note count; without a song nothing grows.
 */
#include "match/Gameplay/CVP/NoteIndexSet.h"

#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

namespace Match {

void NoteIndexSet::Clear(const Rhythm::RhythmContext* context) {
    Clear();
    const std::size_t count = context && context->songNotes() ? context->songNotes()->notes.size() : 0;
    if (_marks.size() < count) _marks.resize(count, false);
}

}  // namespace Match
