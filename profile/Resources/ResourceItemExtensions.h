#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "profile/Config/ResourceItem.h"
#include "profile/Config/ResourceType.h"
#include "profile/Resources/LocalResourceItem.h"

// Currency ids, inventory amounts, and merging and ordering of item lists.
class ResourceItemExtensions final {
public:
    static constexpr const char* CoinId = "coin";
    static constexpr const char* GemId = "gem";
    static constexpr const char* ExpId = "exp";

    // Coin, Gem or Exp.
    static bool IsCurrency(LiveContent::ResourceType type);
    // "coin", "gem" or "exp"; InvalidOperationException "Resource type {0} must have an id" otherwise.
    static std::string GetCurrencyId(LiveContent::ResourceType type);
    // The type's name as written in content ("Coin", "RemoveAds"); the number for a value without a name.
    static std::string TypeName(LiveContent::ResourceType type);

    // The current profile's inventory amount of the type; 0 without a profile or an item of the type.
    static int32_t GetInventoryAmount(LiveContent::ResourceType type);
    static int32_t GetInventoryAmount(const LocalResourceItem& item) { return GetInventoryAmount(item.Type); }

    // Merges similar items into the first of each group, in place; a merged amount stops at the largest
    // int instead of wrapping.
    static void Compress(std::vector<LocalResourceItem>& items);
    // Higher sorting value first, dancers by higher rarity; the order of equal items is not kept.
    static void SortByRarity(std::vector<LocalResourceItem>& items);

    static int32_t GetSortingValue(LiveContent::ResourceType type);
    // Sorting value times 1,000,000,000 plus the amount. Wider than the 32 bits a coin or gem price needs,
    // so the other types keep their order instead of overflowing.
    static int64_t GetUnifiedSortingValue(const LiveContent::ResourceItem& item);
    // The value of the first item; 0 for an empty list (or a null first item).
    static int64_t GetUnifiedSortingValue(
        const std::vector<std::shared_ptr<const LiveContent::ResourceItem>>& items);
};
