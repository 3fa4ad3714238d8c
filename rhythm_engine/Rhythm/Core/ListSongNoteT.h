#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "platform/Audio/AudioClip.h"
#include "rhythm_engine/Rhythm/Core/ListSongNote.h"

namespace Rhythm {

// A note list with its own typed notes and clip, kept for old assets; nothing reads either.
template <typename T>
requires std::derived_from<T, SongNote>
class [[deprecated(
    "Do not extends from ListSongNote, instead, set the list of notes directly using "
    "ResetSongNotes<T>(List<T> songNotes)")]] ListSongNoteT : public ListSongNote {
public:
    std::vector<std::shared_ptr<T>> typedNotes;
    std::shared_ptr<engine::AudioClip> _clip;
};

}  // namespace Rhythm
