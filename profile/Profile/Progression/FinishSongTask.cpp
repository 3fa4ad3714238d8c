/*
 * Works out what a finished song pays and grants it through the inventory. The rewards come from
 * the entry for the player's rank or, for the first tutorial song, from a separate record.
 * Experience is dropped when the career pass has no room for it. Missing live content throws
 * before the grant, so a failed lookup leaves the profile as it was.
 */
#include "profile/Profile/Progression/FinishSongTask.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/Log/Debug.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/CareerPass/CareerPassHelpers.h"
#include "profile/Profile/CareerPass/CareerPassSection.h"
#include "profile/Profile/Inventory/InventorySection.h"
#include "profile/Profile/Profile.h"
#include "profile/Resources/LocalResourceItem.h"

namespace {

using RankRecord = std::shared_ptr<const LiveContent::SongEndRewardsRank>;

// The rank entry at index; a missing entry is an error of the live content, refused before anything is
// granted.
RankRecord RankAt(const std::vector<RankRecord>& ranks, int64_t index, const char* what) {
    // The index is 64-bit so that the caller's "rank minus 1" cannot overflow. Rank 1 reads entry
    // 0; rank 0 gives -1 and is refused here.
    if (index < 0 || index >= static_cast<int64_t>(ranks.size()) || !ranks[static_cast<size_t>(index)])
        throw std::out_of_range(fmt::format("[FinishSongTask] Live content has no {} entry {}", what, index));
    return ranks[static_cast<size_t>(index)];
}

ProgressionSection::ItemList ToItems(const LiveContent::SongEndRewardsRank& rank) {
    ProgressionSection::ItemList items;
    for (const auto& reward : rank.Rewards()) {
        // One broken record costs the player that reward alone, not the others of the rank.
        if (!reward) {
            engine::Debug::LogWarning("[FinishSongTask] Skipped a reward that names no live item");
            continue;
        }
        items.emplace_back(*reward);
    }
    return items;
}

}  // namespace

ProgressionSection::FinishSongTask::FinishSongTask(std::shared_ptr<ProgressionSection> section,
                                                   std::string songId, int32_t rank, bool isFirstTimeTutorial)
    : ProfileTask(std::move(section)),
      SongId(std::move(songId)),
      Rank(rank),
      IsFirstTimeTutorial(isFirstTimeTutorial) {}

ProgressionSection::ItemList ProgressionSection::FinishSongTask::ProceedInternal() {
    const auto songEnd = BalancyDataBinding::SongEndRewards();
    if (!songEnd) throw std::out_of_range("[FinishSongTask] Live content has no song-end rewards");
    // The rank must name an entry even for the tutorial song, whose rewards come from elsewhere.
    ItemList rewards = ToItems(*RankAt(songEnd->Ranks(), int64_t{Rank} - 1, "rank"));
    std::string location = "song_end";
    // Replaces the rank's rewards rather than adding to them, and changes the location sent to the
    // analytics.
    if (IsFirstTimeTutorial) {
        const auto firstSong = BalancyDataBinding::FTUECongratsRewards();
        if (!firstSong) throw std::out_of_range("[FinishSongTask] Live content has no first-song rewards");
        rewards = ToItems(*RankAt(firstSong->Rewards(), 0, "first-song reward"));
        location = "ftue_song_end";
    }

    // Experience beyond the completed last level would be lost; only the first such item is dropped.
    const auto& profile = Profile();
    auto& careerPass = *profile->CareerPass;
    const int32_t levelCount =
        CareerPassHelpers::GetTotalLevelCount(careerPass, CareerPassSection::DefaultPassId);
    // Level is the level index plus 1, so it equals the count on the last level. With 10 levels,
    // level 10 is tested and its progress is read at index 9.
    if (levelCount > 0 && Section->Level() == levelCount) {
        const auto [current, required] =
            careerPass.GetLevelProgress(CareerPassSection::DefaultPassId, levelCount - 1);
        // The last level still takes experience until it is full: at 80 of 100 the reward stays,
        // at 100 of 100 it is dropped.
        if (current >= required) {
            const auto exp = std::find_if(rewards.begin(), rewards.end(), [](const LocalResourceItem& item) {
                return item.Type == LiveContent::ResourceType::Exp;
            });
            if (exp != rewards.end()) rewards.erase(exp);
        }
    }

    // The inventory checks the whole list before it applies the first item. The list returned is
    // the one granted, without dropped experience, so a caller can show it as it is.
    profile->Inventory->Add(rewards, SourceSinkInfo(location, SongId));
    return rewards;
}
