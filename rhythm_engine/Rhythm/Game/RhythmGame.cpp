/*
 * Runs a match on top of the context: loading a chart, finding missed notes and playing out a
 * death. SetupSong parses the chart and hands its notes to ReloadSongNotes, which prepares the
 * context. A missed tile passes from CheckMissedNote through HandleMissedTile and DieNote to the
 * DieNoteSequence coroutine, which kills the game and, with auto rewind on, rewinds to the note
 * and revives. Most steps are virtual, so a derived driver can replace them singly.
 */
#include "rhythm_engine/Rhythm/Game/RhythmGame.h"

#include "platform/App/Application.h"
#include "platform/Async/Waits.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Log/Debug.h"
#include "platform/Serialization/JsonError.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/SongDataParser.h"

namespace Rhythm {

std::shared_ptr<RhythmMatch> RhythmGame::CreateMatchData() {
    return std::make_shared<RhythmMatch>();
}

float RhythmGame::GetMissedThreshold() {
    return 0.5f;
}

void RhythmGame::CheckMissedNote() {
    RhythmContext* rhythm = context();
    if (!rhythm || !rhythm->IsPlaying() || rhythm->IsRewinding()) return;
    const float threshold = GetMissedThreshold();
    // Over a snapshot: the miss handlers stop the game, detach tiles and may change the map.
    for (TileContext* tile : RhythmContext::TileSnapshot(*rhythm, rhythm->SettleFront())) {
        if (!tile->note) continue;
        // Most tiles have not passed the threshold, and in time order none after the first of them has.
        if (rhythm->GetTimeDistanceToTimeAppear(tile->note->time) >= -threshold) {
            if (rhythm->liveTilesInTimeOrder()) break;
            continue;
        }
        // Only an unjudged tile with a view can be missed. Setting Missed below also keeps later
        // calls from reporting the same tile again.
        if (tile->Status() != TileStatus::None || !tile->hasView() ||
            rhythm->IsExcludedFromAutoPlay(tile->note->type))
            continue;
        tile->SetStatus(TileStatus::Missed);
        if (rhythm->matchData) rhythm->matchData->OnTileMissed(*tile);
        rhythm->OnTileStatusChange(*tile);
        rhythm->OnTileMissed(*tile);
        HandleMissedTile(*tile);
    }
}

void RhythmGame::HandleMissedTile(TileContext& tile) {
    DieNote(tile.note);
}

void RhythmGame::DieNote(std::shared_ptr<SongNote> note) {
    if (!note) return;
    StartCoroutine([this, note = std::move(note)] { return DieNoteSequence(note); });
}

// The note is taken by value so that the coroutine frame keeps it alive across the waits.
engine::Task<void> RhythmGame::DieNoteSequence(std::shared_ptr<SongNote> note) {
    RhythmContext* rhythm = context();
    if (!rhythm) co_return;
    rhythm->DieGame();
    const auto tile = rhythm->GetTileContext(note->index);
    // Changes nothing when CheckMissedNote has already marked the tile; it matters when DieNote is
    // called directly.
    if (tile) tile->SetStatus(TileStatus::Missed);
    // Without auto rewind the sequence ends here, with the game dead and the tile still Missed.
    if (!rhythm->isAutoRewind()) co_return;
    co_await engine::Delay(0.7);

    rhythm->RewindToNote(*note);
    // Back to None, which also clears the judging values, so the note can be judged again after
    // the rewind.
    if (tile) tile->SetStatus(TileStatus::None);
    co_await engine::WaitWhile([rhythm] { return rhythm->IsRewinding(); });

    rhythm->ReviveGame();
}

std::pair<float, float> RhythmGame::GetDeathTiming(const SongNote& note) {
    const RhythmContext* rhythm = context();
    if (rhythm && rhythm->matchData) {
        if (const auto timing = rhythm->matchData->GetDeathTiming(note)) return *timing;
    }
    // Used both without a match and when the match gives no timing for this note.
    return {0.1f, 1.5f};
}

void RhythmGame::ReloadSongNotes(const std::vector<std::shared_ptr<SongNote>>& notes,
                                 std::optional<float> duration) {
    RhythmContext* rhythm = context();
    if (!rhythm) return;
    rhythm->songNotes()->ResetSongNotes(notes);
    rhythm->audioDuration = duration.value_or(0.0f);
    // Comes last, once the new notes and length are in place.
    rhythm->Prepare();
}

bool RhythmGame::SetupSong(std::string_view json, const std::shared_ptr<engine::AudioClip>& clip) {
    std::shared_ptr<SongDataContainer> container;
    try {
        container = SongDataParser::ParseSongData(json);
    } catch (const engine::JsonError& error) {
        engine::Debug::LogError(std::string("[RhythmGame] SetupSong: the chart could not be read: ") +
                                error.what());
        return false;
    }
    if (!container) {
        engine::Debug::LogError("[RhythmGame] SetupSong: the chart holds no song data");
        return false;
    }
    RhythmContext* rhythm = context();
    if (rhythm) {
        // The player is held by another type, so it is cast to a component to find the audio
        // source beside it. If there is none, the notes are loaded all the same.
        if (auto* player = dynamic_cast<engine::Component*>(rhythm->audioPlayer.get())) {
            if (auto* source = player->GetComponent<engine::AudioSource>()) source->setClip(clip);
        }
    }
    // Without a clip no length is passed, and ReloadSongNotes sets it to 0.
    ReloadSong(container->notes, clip ? std::optional<float>(clip->length()) : std::nullopt);
    return true;
}

void RhythmGame::Update() {
    if (!engine::Application::isPlaying()) return;
    if (RhythmContext* rhythm = context()) rhythm->Update();
}

}  // namespace Rhythm
