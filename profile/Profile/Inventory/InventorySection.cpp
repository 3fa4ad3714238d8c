/*
 * Holds the stacked items and passes the other rewards on to the career pass and progression
 * sections. Adding and spending work in two passes: a check over the whole list that throws
 * without changing anything, then one change per item. The change steps rely on the checks and do
 * not repeat them, so they must not be called alone. Stacked changes raise OnItemUpdated and, for
 * coins and gems, report the balance before and after to the analytics. Saving is left to the
 * caller.
 */
#include "profile/Profile/Inventory/InventorySection.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "platform/Util/OverflowException.h"
#include "profile/Profile/Profile.h"
#include "profile/Resources/InvalidOperationException.h"

using LiveContent::ResourceType;

namespace {

// Held in 64 bits so that totals are compared before they are narrowed to the 32-bit amount.
constexpr int64_t MaxAmount = std::numeric_limits<int32_t>::max();

void CheckNotNegative(const LocalResourceItem& item) {
    if (item.Amount < 0)
        throw std::invalid_argument(fmt::format("Item {} has a negative amount {}", item.Id, item.Amount));
}

}  // namespace

void InventorySection::Initialize() {
    ProfileSection::Initialize();
    // Raised after the base has finished, so listeners find an initialized section.
    OnInitialized.Invoke();
}

int32_t InventorySection::GetCurrency(ResourceType type) {
    // An item spent down to 0 stays in the list and gives 0 as well, so the result does not tell
    // "none left" from "never held".
    const ItemPtr item = _items.GetSingleByType(type);
    return item ? item->Amount : 0;
}

void InventorySection::Add(const LocalResourceItem& item, const SourceSinkInfo& info) {
    CheckAdd({item});
    Apply(item, info);
}

void InventorySection::Add(const std::vector<LocalResourceItem>& items, const SourceSinkInfo& info) {
    // An item that fails here stops the call before the first one is applied.
    CheckAdd(items);
    for (const LocalResourceItem& item : items)
        Apply(item, info);
}

void InventorySection::Spend(const LocalResourceItem& item, const SourceSinkInfo& info) {
    CheckSpend({item});
    Take(item, info);
}

void InventorySection::Spend(const std::vector<LocalResourceItem>& items, const SourceSinkInfo& info) {
    CheckSpend(items);
    for (const LocalResourceItem& item : items)
        Take(item, info);
}

void InventorySection::TrackEvent(ResourceType type, int32_t amount, int32_t balanceBefore,
                                  int32_t balanceAfter, const SourceSinkInfo& info) {
    // Zero coin or gem changes still send the balance event below, but neither the in nor the out
    // event.
    if (type != ResourceType::Coin && type != ResourceType::Gem) return;
    const std::string currency = type == ResourceType::Coin ? "coin" : "gem";
    const auto& profile = Profile();
    // Without a live profile the events report level 1, the level a new player has.
    const int32_t level = profile && profile->Progression ? profile->Progression->Level() : 1;
    // The sign only selects the in or out event; the size is sent as a positive number. The
    // absolute value is taken in 64 bits because the smallest int has no positive twin:
    // -2147483648 becomes 2147483648 and is then cut to 2147483647.
    const int32_t magnitude = static_cast<int32_t>(std::min<int64_t>(std::llabs(amount), MaxAmount));
    using Eco = GameSettings::GameEventTracking::EcoUserProperty;
    Eco::LogCurrentBalance(currency, magnitude, balanceBefore, balanceAfter, info.Location, info.Id, level);
    if (amount > 0)
        Eco::LogTotalCurrencyIn(currency, magnitude, balanceBefore, balanceAfter, info.Location, info.Id,
                                level);
    else if (amount < 0)
        Eco::LogTotalCurrencyOut(currency, magnitude, balanceBefore, balanceAfter, info.Location, info.Id,
                                 level);
}

void InventorySection::FromJson(const engine::JsonReader& reader) {
    reader.Read("items", _items);
}

void InventorySection::ToJson(engine::JsonWriter& writer) const {
    writer.Write("items", _items);
}

// Types not named here are stacked. A new type that is granted elsewhere needs a case both here
// and in Apply, whose default branch treats what is left as a premium pass.
bool InventorySection::IsStacked(ResourceType type) {
    switch (type) {
        case ResourceType::Exp:
        case ResourceType::Avatar:
        case ResourceType::Frame:
        case ResourceType::Dancer:
        case ResourceType::PremiumPass:
            return false;
        default:
            return true;
    }
}

// Totals are kept per id, starting from the amount held. With 2147483000 held, adding 600 and then
// 100 of the same id passes at 2147483600 and throws at 2147483700, although each part would fit
// alone.
void InventorySection::CheckAdd(const std::vector<LocalResourceItem>& items) {
    std::unordered_map<std::string, int64_t> totals;
    for (const LocalResourceItem& item : items) {
        CheckNotNegative(item);
        // Unstacked rewards never add to a held amount, so just their sign is checked.
        if (!IsStacked(item.Type)) continue;
        auto [total, added] = totals.try_emplace(item.Id, 0);
        // The held amount is counted once, at the first item with this id.
        if (added) {
            const ItemPtr held = TryGet(item.Id);
            total->second = held ? held->Amount : 0;
        }
        total->second += item.Amount;
        if (total->second > MaxAmount)
            throw engine::OverflowException(
                fmt::format("Item {} cannot hold more than {}", item.Id, MaxAmount));
    }
}

// The totals add up what is asked for, per id. With 100 held, two parts of 60 pass at 60 and throw
// at 120, before anything is taken.
void InventorySection::CheckSpend(const std::vector<LocalResourceItem>& items) {
    std::unordered_map<std::string, int64_t> totals;
    for (const LocalResourceItem& item : items) {
        CheckNotNegative(item);
        const ItemPtr held = TryGet(item.Id);
        if (!held) throw InvalidOperationException("Item " + item.Id + " not found");
        int64_t& total = totals[item.Id];
        total += item.Amount;
        // Spending exactly the amount held is allowed and leaves 0.
        if (held->Amount < total)
            throw InvalidOperationException("Item " + item.Id + " has not enough amount");
    }
}

void InventorySection::Apply(const LocalResourceItem& item, const SourceSinkInfo& info) {
    if (IsStacked(item.Type)) {
        Stack(item, info);
        return;
    }
    // Stacked items returned above, so the live profile is needed just for rewards that belong to
    // another section.
    const auto& profile = Profile();
    if (!profile)
        throw InvalidOperationException("Item " + item.Id + " needs the live profile to be granted");
    switch (item.Type) {
        case ResourceType::Exp:
            profile->CareerPass->AddPoints(CareerPassSection::DefaultPassId, item.Amount);
            return;
        case ResourceType::Avatar:
            profile->Progression->UnlockAvatarByResourceItem(item.Id);
            return;
        case ResourceType::Frame:
            profile->Progression->UnlockFrameByResourceItem(item.Id);
            return;
        case ResourceType::Dancer:
            // An owned dancer is not unlocked again, but the update event below is still raised
            // for the reward.
            if (!profile->Progression->IsDancerUnlocked(item.Id))
                profile->Progression->UnlockDancerByResourceItem(item.Id);
            OnItemUpdated.Invoke(ResourceType::Dancer, item.Id, item.Amount);
            return;
        default:
            profile->CareerPass->UnlockPremium(item.Id);
    }
}

void InventorySection::Stack(const LocalResourceItem& item, const SourceSinkInfo& info) {
    const int32_t balanceBefore = GetCurrency(item.Type);
    ItemPtr held;
    // The list gets its own copy, so later changes to the stack do not touch the caller's item.
    // When the id is already there, Add returns false and hands back the held entry.
    if (_items.Add(std::make_shared<LocalResourceItem>(item), held)) {
        OnItemUpdated.Invoke(item.Type, item.Id, item.Amount);
    } else {
        // Cannot overflow, because CheckAdd has tested the total.
        held->Amount += item.Amount;
        OnItemUpdated.Invoke(held->Type, held->Id, held->Amount);
    }
    const int32_t balanceAfter = GetCurrency(item.Type);
    TrackEvent(item.Type, item.Amount, balanceBefore, balanceAfter, info);
}

void InventorySection::Take(const LocalResourceItem& item, const SourceSinkInfo& info) {
    // Not tested for null: CheckSpend has thrown already when the id is missing or the amount too
    // small.
    const ItemPtr held = TryGet(item.Id);
    const int32_t balanceBefore = GetCurrency(item.Type);
    held->Amount -= item.Amount;
    const int32_t balanceAfter = GetCurrency(item.Type);
    OnItemUpdated.Invoke(item.Type, item.Id, held->Amount);
    // Negated so that TrackEvent reports the change as currency going out.
    TrackEvent(item.Type, -item.Amount, balanceBefore, balanceAfter, info);
}
