#pragma once

namespace Rhythm {

class IAudioPlayer;
class RhythmContext;

struct RhythmContextExtensions {
    // Leaves edit mode (re-seeking the audio to the clock) and recomputes the tiles from the time.
    static void TransitionToPlayMode(RhythmContext& context);
    // Seeks the player to time clamped into its length; with autoPlayPause it pauses when time lies outside
    // the song and starts it otherwise. A player of unknown length (0) clamps only below.
    static void SafeSeek(IAudioPlayer* audioPlayer, float time, bool autoPlayPause);
    // Every live tile's status from the clock, over a snapshot: listeners may change the live map.
    static void UpdateAllTileStatus(RhythmContext& context);
};

}  // namespace Rhythm
