/*
 * Sorts out which notes of a chart can be played and why the others cannot. Check gives every note
 * one verdict, stored at the note's own position, and tallies the verdicts; FaultAt, CountOf,
 * Select and Describe then only read these results. The tests run in a fixed order and stop at the
 * first fault, so a note with several is counted once.
 */
#include "rhythm_engine/Rhythm/Core/PlayableNotes.h"

#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Rhythm {

namespace {

NoteFault CheckTime(float time) {
    if (!std::isfinite(time)) return NoteFault::NonFiniteTime;
    // Takes the magnitude, so a hugely negative time counts as out of range rather than negative.
    // The limit itself still passes.
    if (std::fabs(time) > PlayableNotes::MaxSongTime) return NoteFault::TimeOutOfRange;
    return NoteFault::None;
}

}  // namespace

PlayableNotes PlayableNotes::Check(const std::vector<std::shared_ptr<SongNote>>& notes, Limits limits) {
    PlayableNotes result;
    result._limits = std::move(limits);
    result._faults.reserve(notes.size());
    for (const auto& note : notes) {
        // An empty entry has nothing to play; it counts as broken times.
        const NoteFault fault = note ? CheckNote(*note, result._limits) : NoteFault::NonFiniteTime;
        result._faults.push_back(fault);
        ++result._counts[static_cast<size_t>(fault)];
        if (fault == NoteFault::None) ++result._playable;
        // The note is never null here, since an empty entry has already been given another fault.
        if (fault == NoteFault::UnknownType) result._unknownTypes.insert(note->type);
    }
    return result;
}

NoteFault PlayableNotes::CheckTimes(const SongData::Note& note) {
    if (const NoteFault fault = CheckTime(note.time); fault != NoteFault::None) return fault;
    // All control times are checked before any comparison below, because a NaN would make those
    // comparisons false and slip through.
    for (const SongData::Control& control : note.controls) {
        if (const NoteFault fault = CheckTime(control.time); fault != NoteFault::None) return fault;
    }
    if (note.time < 0) return NoteFault::NegativeTime;
    if (note.duration() < 0) return NoteFault::EndsBeforeStart;
    return NoteFault::None;
}

NoteFault PlayableNotes::CheckNote(const SongData::Note& note, const Limits& limits) {
    if (const NoteFault fault = CheckTimes(note); fault != NoteFault::None) return fault;
    if (note.lane < 1 || note.lane > limits.laneCount) return NoteFault::LaneOutOfRange;
    // This limit and the next are optional: without a template lookup or a song length, the test
    // is skipped.
    if (limits.hasTemplate && !limits.hasTemplate(note.type)) return NoteFault::UnknownType;
    // In a 120 s song, a note at 118.5 s lasting 2 s ends at 120.5 s and is left out; one ending
    // exactly at 120 s stays.
    if (limits.songLength && note.time + note.duration() > *limits.songLength) return NoteFault::AfterSongEnd;
    return NoteFault::None;
}

NoteFault PlayableNotes::FaultAt(int32_t index) const {
    // An index outside the checked list also gives None, so None alone does not prove that a note
    // exists there.
    if (index < 0 || static_cast<size_t>(index) >= _faults.size()) return NoteFault::None;
    return _faults[static_cast<size_t>(index)];
}

int32_t PlayableNotes::CountOf(NoteFault fault) const {
    return _counts[static_cast<size_t>(fault)];
}

std::vector<std::shared_ptr<SongNote>> PlayableNotes::Select(
    const std::vector<std::shared_ptr<SongNote>>& notes) const {
    std::vector<std::shared_ptr<SongNote>> playable;
    playable.reserve(static_cast<size_t>(_playable));
    // Verdicts are matched by position, so this needs the same list, in the same order, that Check
    // was given.
    for (size_t i = 0; i < notes.size() && i < _faults.size(); ++i) {
        if (_faults[i] == NoteFault::None) playable.push_back(notes[i]);
    }
    return playable;
}

std::string PlayableNotes::Describe() const {
    if (ignoredCount() == 0) return {};
    std::string reasons;
    // Reasons follow the order of kNoteFaults, and a fault missing from that array would be
    // counted in the total but not named.
    for (const NoteFault fault : kNoteFaults) {
        const int32_t count = CountOf(fault);
        if (count == 0) continue;
        if (!reasons.empty()) reasons += ", ";
        reasons += fmt::format("{} {} ({})", count, Reason(fault), ToString(fault));
    }
    return fmt::format("{} of {} notes cannot be played and are left out of the match: {}", ignoredCount(),
                       _faults.size(), reasons);
}

std::string PlayableNotes::Reason(NoteFault fault) const {
    switch (fault) {
        case NoteFault::NonFiniteTime:
            return "with a time that is not a finite number";
        case NoteFault::TimeOutOfRange:
            return fmt::format("with a time beyond {} s", MaxSongTime);
        case NoteFault::NegativeTime:
            return "before the song starts";
        case NoteFault::EndsBeforeStart:
            return "ending before starting";
        case NoteFault::LaneOutOfRange:
            return fmt::format("outside lanes 1 to {}", _limits.laneCount);
        case NoteFault::UnknownType:
            // The separator closes one quote and opens the next, so types a and b print as "a",
            // "b".
            return fmt::format("of a type no tile plays (\"{}\")", fmt::join(_unknownTypes, "\", \""));
        case NoteFault::AfterSongEnd:
            return fmt::format("ending after the song's {:.3f} s", _limits.songLength.value_or(0.0f));
        case NoteFault::None:
            break;
    }
    return {};
}

}  // namespace Rhythm
