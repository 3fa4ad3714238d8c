#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Events/Event.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Config/ResourceType.h"
#include "profile/Profile/Inventory/SourceSinkInfo.h"
#include "profile/Resources/LocalResourceItem.h"
#include "profile/Sorvane/Profile/ProfileSection.h"
#include "profile/Sorvane/Profile/TypedItemList.h"

class Profile;

// The player's stackable items, above all coins and gems, and the one door through which rewards reach the
// profile: experience and premium passes go to the career pass, avatars, frames and dancers to the
// progression section, and the rest is stacked here. Nothing here saves; the tasks around these calls do.
//
// Amounts are never negative and never pass the largest int: such a change is refused whole, with an
// error, before anything is changed. A list is checked whole (per item id, the total) before its first item
// is applied, so a price naming one currency twice cannot be half spent.
class InventorySection final : public Sorvane::Profile::ProfileSection<Profile> {
public:
    using Items = Sorvane::Profile::TypedItemList<LocalResourceItem, LiveContent::ResourceType>;
    using ItemPtr = Items::ItemPtr;
    using ItemList = Items::ItemList;

    // Raised at the end of Initialize.
    static inline engine::Event<> OnInitialized;
    // (type, id, amount now held); for a dancer reward the reward's amount.
    static inline engine::Event<LiveContent::ResourceType, std::string, int32_t> OnItemUpdated;

    InventorySection() = default;
    // The typed list's indexes point into this section's own list.
    InventorySection(const InventorySection&) = delete;
    InventorySection& operator=(const InventorySection&) = delete;

    void Initialize() override;

    // The stored list itself.
    ItemList& GetAll() { return _items.GetAll(); }
    // The items of the type; for a type never held, an empty list that fills with later additions.
    ItemList& GetAllByType(LiveContent::ResourceType type) { return _items.GetMultipleByType(type); }
    ItemPtr TryGet(const std::string& id) { return _items.TryGetById(id); }
    // The amount of the single item of the type; 0 when there is none.
    int32_t GetCurrency(LiveContent::ResourceType type);

    // Routes or stacks the item and sends the economy events. Throws std::invalid_argument for a negative
    // amount and engine::OverflowException when the stack would pass the largest int.
    void Add(const LocalResourceItem& item, const SourceSinkInfo& info = {});
    void Add(const std::vector<LocalResourceItem>& items, const SourceSinkInfo& info = {});
    // Takes the amount from the held item of that id (left at 0, never removed). Throws
    // InvalidOperationException "Item <id> not found" or "Item <id> has not enough amount", and
    // std::invalid_argument for a negative amount.
    void Spend(const LocalResourceItem& item, const SourceSinkInfo& info = {});
    void Spend(const std::vector<LocalResourceItem>& items, const SourceSinkInfo& info = {});

    // The balance events of a coin or gem change; other types send nothing.
    void TrackEvent(LiveContent::ResourceType type, int32_t amount, int32_t balanceBefore,
                    int32_t balanceAfter, const SourceSinkInfo& info);

    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;

private:
    static bool IsStacked(LiveContent::ResourceType type);
    // Refuses the list when an amount is negative or a stack would overflow; changes nothing.
    void CheckAdd(const std::vector<LocalResourceItem>& items);
    // Refuses the list when an id is missing, a total is more than held, or an amount is negative.
    void CheckSpend(const std::vector<LocalResourceItem>& items);
    void Apply(const LocalResourceItem& item, const SourceSinkInfo& info);
    void Stack(const LocalResourceItem& item, const SourceSinkInfo& info);
    void Take(const LocalResourceItem& item, const SourceSinkInfo& info);

    Items _items;
};
