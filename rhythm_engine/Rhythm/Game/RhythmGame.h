#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Async/Task.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"
#include "rhythm_engine/Rhythm/Core/RhythmMatch.h"
#include "rhythm_engine/Rhythm/Core/SongNote.h"

namespace engine {
class AudioClip;
}

namespace Rhythm {

class TileContext;

// Drives one match: steps the context every frame, loads a chart, finds notes let pass and runs the die,
// rewind and revive sequence. The match layer derives its driver from RhythmGameT.
class RhythmGame : public RhythmBehaviour {
public:
    // Where tile views are placed; the driver's own transform when empty.
    engine::Ref<engine::Transform> tileParent;

    virtual std::shared_ptr<RhythmMatch> CreateMatchData();
    virtual float GetMissedThreshold();
    virtual void CheckMissedNote();
    virtual void HandleMissedTile(TileContext& tile);
    // Starts DieNoteSequence; its first step runs inside this call.
    virtual void DieNote(std::shared_ptr<SongNote> note);
    virtual engine::Task<void> DieNoteSequence(std::shared_ptr<SongNote> note);
    virtual std::pair<float, float> GetDeathTiming(const SongNote& note);
    // Replaces the context's notes (sorted and indexed), sets its audio length (0 without one) and prepares.
    virtual void ReloadSongNotes(const std::vector<std::shared_ptr<SongNote>>& notes,
                                 std::optional<float> duration);

    template <typename TSongNote>
    void ReloadSong(const std::vector<std::shared_ptr<TSongNote>>& notes,
                    std::optional<float> duration = {}) {
        ReloadSongNotes(std::vector<std::shared_ptr<SongNote>>(notes.begin(), notes.end()), duration);
    }

    // Parses the chart and loads it with the clip's length; the clip goes to the audio source beside the
    // audio player. A chart that does not parse, or holds no song data, is logged as an error and leaves the
    // context untouched: false then.
    bool SetupSong(std::string_view json, const std::shared_ptr<engine::AudioClip>& clip);

protected:
    using RhythmBehaviour::RhythmBehaviour;

    void Update() override;
};

}  // namespace Rhythm
