/*
 * Sells a song through conditions gathered at construction and a payment made in ProceedInternal.
 * The price is converted from the song's config in both places, first to check it and then to
 * spend it. Ownership is recorded and saved before tracking and the unlock event go out.
 */
#include "profile/Profile/Progression/UnlockSongTask.h"

#include "game_settings/EventTracking/GameEventTracking.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Inventory/InventorySection.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Progression/PriceConditions.h"
#include "profile/Profile/Progression/SongLockedCondition.h"
#include "profile/Sorvane/Profile/ObjectExistsCondition.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionExtensions.h"

using Sorvane::Profile::ProfileTaskConditionExtensions;

ProgressionSection::UnlockSongTask::UnlockSongTask(std::shared_ptr<ProgressionSection> section,
                                                   const std::string& songId)
    : ProfileTask(std::move(section)), Song(BalancyDataBinding::GetSong(songId)) {
    using Exists = Sorvane::Profile::ObjectExistsCondition<std::shared_ptr<const LiveContent::Song>>;
    // Each failed condition ends the constructor, so a null Song never reaches UnlockCost and an
    // owned song gets no price conditions.
    if (!ProfileTaskConditionExtensions::AddCondition(*this, std::make_shared<Exists>(Song))) return;
    if (!ProfileTaskConditionExtensions::AddCondition(*this, std::make_shared<SongLockedCondition>(Song)))
        return;
    PriceConditions::AddTo(*this, PriceConditions::ToItems(Song->UnlockCost()));
}

std::shared_ptr<UnlockedSong> ProgressionSection::UnlockSongTask::ProceedInternal() {
    const auto items = PriceConditions::ToItems(Song->UnlockCost());
    Profile()->Inventory->Spend(items, SourceSinkInfo("song_unlock", Song->Id));

    // Tracking takes currency and amount from the first item alone: 50 coins followed by another
    // item is logged as 50 "coin".
    const bool coin = !items.empty() && items.front().Type == LiveContent::ResourceType::Coin;
    const int32_t price = items.empty() ? 0 : items.front().Amount;
    const int32_t level = Section->Level();

    auto entry = std::make_shared<UnlockedSong>(Song->Id, 0);
    Section->UnlockedSongs().Add(entry);
    // The save must follow Add, or the stored profile could show the price paid without the song.
    Section->SaveProfile();
    GameSettings::GameEventTracking::CoreloopHome::LogSongPurchaseConfirm(Song->Id, price,
                                                                          coin ? "coin" : "gem", level);
    // Listeners run after the song is owned and saved.
    TriggerSongUnlocked(Song->Id);
    return entry;
}
