/*
 * Holds the names by which game states and events are told apart, as compile-time strings that
 * need no instance and no separate definition. They are plain character pointers: comparing two of
 * them with == compares addresses, so one side has to be a std::string or std::string_view for the
 * text to be compared. IGameState handlers receive their state as a std::string, which compares
 * correctly with these.
 */
#pragma once

namespace Rhythm {

// The game states and event names; each value equals its name.
struct GameEvent {
    static constexpr const char* GAME_PREPARE = "GAME_PREPARE";
    // CVCSongAutoStart holds back StartGame until the context reports this state.
    static constexpr const char* GAME_READY = "GAME_READY";
    static constexpr const char* GAME_NOT_READY = "GAME_NOT_READY";
    static constexpr const char* GAME_START = "GAME_START";
    static constexpr const char* GAME_PLAY = "GAME_PLAY";
    static constexpr const char* GAME_PAUSE = "GAME_PAUSE";
    static constexpr const char* GAME_STOP = "GAME_STOP";
    static constexpr const char* GAME_END_ROUND = "GAME_END_ROUND";
    static constexpr const char* GAME_DIE = "GAME_DIE";
    static constexpr const char* GAME_REWIND = "GAME_REWIND";
    static constexpr const char* GAME_REVIVE = "GAME_REVIVE";

    static constexpr const char* GAME_RESET = "GAME_RESET";
    static constexpr const char* GAME_STATE_CHANGE = "GAME_STATE_CHANGE";
    static constexpr const char* GAME_PROGRESS = "GAME_PROGRESS";
    static constexpr const char* VIEW_SIZE_CHANGE = "VIEW_SIZE_CHANGE";
    static constexpr const char* GAME_MODE_CHANGE = "GAME_MODE_CHANGE";
    static constexpr const char* GAME_SCORE_CHANGE = "GAME_SCORE_CHANGE";
    static constexpr const char* VISUAL_SPEED_CHANGE = "VISUAL_SPEED_CHANGE";
    static constexpr const char* META_CHANGED = "META_CHANGED";
    static constexpr const char* TILE_SPAWN = "TILE_SPAWN";
    static constexpr const char* TILE_STATUS_CHANGE = "TILE_STATUS_CHANGE";
    static constexpr const char* TILE_MISSED = "TILE_MISSED";
    static constexpr const char* WRONG_LANE_TAP = "WRONG_LANE_TAP";
};

}  // namespace Rhythm
