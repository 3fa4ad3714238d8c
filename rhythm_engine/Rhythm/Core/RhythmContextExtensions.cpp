/*
 * Brings audio and tiles back in line with the context's clock, both when edit mode ends and on a
 * plain seek.
 */
#include "rhythm_engine/Rhythm/Core/RhythmContextExtensions.h"

#include <algorithm>
#include <limits>

#include "rhythm_engine/Rhythm/Core/IAudioPlayer.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

namespace Rhythm {

void RhythmContextExtensions::TransitionToPlayMode(RhythmContext& context) {
    if (context.IsEditMode()) {
        context.SetCurrentGameMode(GameMode::Play);
        // The seek time is negative during the lead-in: game time 1 with a depart time of 3 and no
        // offsets gives -2, so the player goes to 0.
        if (IAudioPlayer* player = context.audioPlayer.get())
            player->Seek(std::max(0.0f, context.audioSeekTime()));
    }
    context.ClearFirstActive();
    UpdateAllTileStatus(context);
}

void RhythmContextExtensions::SafeSeek(IAudioPlayer* audioPlayer, float time, bool autoPlayPause) {
    if (!audioPlayer) return;
    const float length = audioPlayer->audioDuration();
    const bool lengthKnown = length > 0;
    // With an unknown length, an upper bound of 0 would send every seek to the start.
    const float upper = lengthKnown ? length : std::numeric_limits<float>::max();
    const float clamped = std::clamp(time, 0.0f, upper);
    RhythmContext::LogTag(RhythmContext::TAG_AUDIO, "SafeSeek: Seeking to time {:.3f}s (clamped to {:.3f}s)",
                          time, clamped);
    audioPlayer->Seek(clamped);
    if (!autoPlayPause) return;
    // Tests the unclamped time: in a 10 s clip, 12 seeks to 10 and then pauses; exactly 0 pauses
    // too.
    if (time <= 0 || (lengthKnown && time >= length)) {
        RhythmContext::LogAudio("SafeSeek: Pausing audio (time out of bounds)");
        audioPlayer->Pause();
        return;
    }
    if (!audioPlayer->isPlaying()) {
        RhythmContext::LogAudio("SafeSeek: Starting audio playback");
        audioPlayer->Play();
    }
}

void RhythmContextExtensions::UpdateAllTileStatus(RhythmContext& context) {
    // The temporary snapshot lives until the loop ends, keeping tiles detached by listeners alive.
    for (TileContext* tile : RhythmContext::TileSnapshot(context)) {
        if (tile->note) context.UpdateNoteStatusFromTime(*tile, *tile->note);
    }
}

}  // namespace Rhythm
