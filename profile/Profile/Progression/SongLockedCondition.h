#pragma once

#include <memory>

#include "profile/Config/Song.h"
#include "profile/Sorvane/Profile/ProfileTaskCondition.h"

// Satisfied while the current profile does not own the song.
class SongLockedCondition : public Sorvane::Profile::ProfileTaskCondition {
public:
    explicit SongLockedCondition(std::shared_ptr<const LiveContent::Song> song) : Song(std::move(song)) {}

    bool Satisfied() const override;

    std::shared_ptr<const LiveContent::Song> Song;
};
