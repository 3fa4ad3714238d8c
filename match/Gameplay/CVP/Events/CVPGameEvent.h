/*
 * Gives the match events fixed text keys as compile-time constants, each spelled like its
 * identifier.
 */
#pragma once

namespace Match {

// The match event names; FORCE_END_GAME is also the debug panel's hook key for ending a match.
class CVPGameEvent {
public:
    // The class only groups constants, so creating an object of it is a compile error.
    CVPGameEvent() = delete;

    // These are C strings: comparing two pointers with == compares addresses, so keys have to be
    // matched by their text.
    static constexpr const char* START_SHOW_TIME = "START_SHOW_TIME";
    static constexpr const char* STOP_SHOW_TIME = "STOP_SHOW_TIME";
    static constexpr const char* START_INTRO = "START_INTRO";
    static constexpr const char* END_INTRO = "END_INTRO";
    static constexpr const char* SPACEBAR_STREAK_CHANGE = "SPACEBAR_STREAK_CHANGE";
    static constexpr const char* SPACEBAR_SCORE_CHANGE = "SPACEBAR_SCORE_CHANGE";
    static constexpr const char* RANK_CHANGE = "RANK_CHANGE";
    static constexpr const char* SEQUENCE_SCORE_CHANGE = "SEQUENCE_SCORE_CHANGE";
    static constexpr const char* SEQUENCE_COUNT_CHANGE = "SEQUENCE_COUNT_CHANGE";
    static constexpr const char* BOT_SCORE_HIT = "BOT_SCORE_HIT";
    static constexpr const char* TILE_HIT_SOUND = "TILE_HIT_SOUND";
    static constexpr const char* FORCE_END_GAME = "FORCE_END_GAME";
};

}  // namespace Match
