#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rhythm_engine/Rhythm/Core/NoteFault.h"
#include "rhythm_engine/Rhythm/Core/SongData.h"
#include "rhythm_engine/Rhythm/Core/SongNote.h"

namespace Rhythm {

// Which notes of a chart a match can play, and why the others cannot. Charts in the wild carry notes in
// lane 0, before the music, of types no tile plays, or with broken times; they stay loaded, but one check
// decides them for every count (tiles, the maximum score, the reports), so the counts agree.
class PlayableNotes {
public:
    // The longest song the engine plays, in seconds; a later time is broken data.
    static constexpr float MaxSongTime = 3600;

    struct Limits {
        int32_t laneCount = 0;
        // Seconds of the song's audio; none while the song lasts as long as its notes.
        std::optional<float> songLength;
        // Whether a tile template plays this type; none takes every type.
        std::function<bool(const std::string&)> hasTemplate;
    };

    PlayableNotes() = default;
    static PlayableNotes Check(const std::vector<std::shared_ptr<SongNote>>& notes, Limits limits);

    // What the note's own times allow, whatever the match: one of the time faults, or None.
    static NoteFault CheckTimes(const SongData::Note& note);
    static NoteFault CheckNote(const SongData::Note& note, const Limits& limits);
    // A note with this fault still has times a timeline can hold (its metas can be scheduled).
    static bool HasPlaceableTimes(NoteFault fault) {
        return fault != NoteFault::NonFiniteTime && fault != NoteFault::TimeOutOfRange;
    }

    // None for an index outside the checked list.
    NoteFault FaultAt(int32_t index) const;
    bool IsPlayable(int32_t index) const { return FaultAt(index) == NoteFault::None; }
    int32_t playableCount() const { return _playable; }
    int32_t ignoredCount() const { return static_cast<int32_t>(_faults.size()) - _playable; }
    int32_t CountOf(NoteFault fault) const;
    // The playable notes of the checked list, in its order.
    std::vector<std::shared_ptr<SongNote>> Select(const std::vector<std::shared_ptr<SongNote>>& notes) const;
    // One line saying how many notes are left out and why; empty when every note plays.
    std::string Describe() const;

private:
    std::string Reason(NoteFault fault) const;

    Limits _limits;
    std::vector<NoteFault> _faults;
    std::array<int32_t, kNoteFaults.size() + 1> _counts{};
    std::set<std::string> _unknownTypes;
    int32_t _playable = 0;
};

}  // namespace Rhythm
