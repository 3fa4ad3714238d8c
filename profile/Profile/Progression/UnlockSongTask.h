#pragma once

#include <memory>
#include <string>

#include "profile/Config/Song.h"
#include "profile/Profile/Progression/ProgressionSection.h"
#include "profile/Sorvane/Profile/ProfileTask.h"

// Buys a song: the song must exist in live content, not be owned, and its whole price must be held.
class ProgressionSection::UnlockSongTask final
    : public Sorvane::Profile::ProfileTask<::Profile, ProgressionSection, std::shared_ptr<UnlockedSong>> {
public:
    UnlockSongTask(std::shared_ptr<ProgressionSection> section, const std::string& songId);

    std::shared_ptr<const LiveContent::Song> Song;

protected:
    std::shared_ptr<UnlockedSong> ProceedInternal() override;
};
