#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Rhythm {

// Why a note of a chart cannot be played. Such a note stays in the note list (its metas may still count),
// but gets no tile and is left out of every count of the match.
enum class NoteFault : int32_t {
    None = 0,
    // Its time or a control point's is not a finite number.
    NonFiniteTime,
    // Its time or a control point's lies past the longest song the engine plays.
    TimeOutOfRange,
    // It comes before the song's audio starts.
    NegativeTime,
    // Its last control point comes before the note itself.
    EndsBeforeStart,
    // Its lane lies outside 1..nLanes.
    LaneOutOfRange,
    // No tile template exists for its type.
    UnknownType,
    // It ends after the song's audio.
    AfterSongEnd,
};

inline constexpr std::array<NoteFault, 7> kNoteFaults{
    NoteFault::NonFiniteTime,  NoteFault::TimeOutOfRange, NoteFault::NegativeTime, NoteFault::EndsBeforeStart,
    NoteFault::LaneOutOfRange, NoteFault::UnknownType,    NoteFault::AfterSongEnd};

// The fault's stable key, as reports print it.
constexpr std::string_view ToString(NoteFault fault) {
    switch (fault) {
        case NoteFault::None:
            return "none";
        case NoteFault::NonFiniteTime:
            return "nonFiniteTime";
        case NoteFault::TimeOutOfRange:
            return "timeOutOfRange";
        case NoteFault::NegativeTime:
            return "negativeTime";
        case NoteFault::EndsBeforeStart:
            return "endsBeforeStart";
        case NoteFault::LaneOutOfRange:
            return "laneOutOfRange";
        case NoteFault::UnknownType:
            return "unknownType";
        case NoteFault::AfterSongEnd:
            return "afterSongEnd";
    }
    return "unknown";
}

}  // namespace Rhythm
