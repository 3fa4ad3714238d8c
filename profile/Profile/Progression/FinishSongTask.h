#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "profile/Profile/Progression/ProgressionSection.h"
#include "profile/Sorvane/Profile/ProfileTask.h"

// Grants the rewards of the player's final rank (or of the first tutorial song) through the inventory.
// No conditions: Proceed always grants and then saves.
class ProgressionSection::FinishSongTask final
    : public Sorvane::Profile::ProfileTask<::Profile, ProgressionSection, ProgressionSection::ItemList> {
public:
    FinishSongTask(std::shared_ptr<ProgressionSection> section, std::string songId, int32_t rank,
                   bool isFirstTimeTutorial);

    std::string SongId;
    // 1-based; the live content must hold a rank entry for it.
    int32_t Rank = 1;
    bool IsFirstTimeTutorial = false;

protected:
    ItemList ProceedInternal() override;
};
