/*
 * Holds the shared rules for resource types: which are currencies, what ids and names they have,
 * and how they rank. Compress folds a list by LocalResourceItem::IsSimilarTo, while SortByRarity
 * and the unified value both build on the ranks of GetSortingValue. Nothing is cached: inventory
 * amounts come from the current profile and dancer rarities from live content at each call.
 */
#include "profile/Resources/ResourceItemExtensions.h"

#include <algorithm>

#include <fmt/format.h>

#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Profile.h"
#include "profile/Resources/InvalidOperationException.h"
#include "profile/Sorvane/Utils/CountExtensions.h"

using LiveContent::ResourceType;

namespace {

// A dancer missing from live content sorts as one without rarity.
int32_t DancerRarity(const LocalResourceItem& item) {
    const auto dancer = BalancyDataBinding::GetDancer(item.Id);
    return dancer ? static_cast<int32_t>(dancer->Rarity) : 0;
}

}  // namespace

// A type added here also needs a case in GetCurrencyId, which otherwise throws for it.
bool ResourceItemExtensions::IsCurrency(ResourceType type) {
    return type == ResourceType::Coin || type == ResourceType::Gem || type == ResourceType::Exp;
}

std::string ResourceItemExtensions::GetCurrencyId(ResourceType type) {
    switch (type) {
        case ResourceType::Coin:
            return CoinId;
        case ResourceType::Gem:
            return GemId;
        case ResourceType::Exp:
            return ExpId;
        default:
            throw InvalidOperationException(fmt::format("Resource type {} must have an id", TypeName(type)));
    }
}

std::string ResourceItemExtensions::TypeName(ResourceType type) {
    switch (type) {
        case ResourceType::None:
            return "None";
        case ResourceType::Coin:
            return "Coin";
        case ResourceType::Gem:
            return "Gem";
        case ResourceType::Exp:
            return "Exp";
        case ResourceType::Avatar:
            return "Avatar";
        case ResourceType::Frame:
            return "Frame";
        case ResourceType::Dancer:
            return "Dancer";
        case ResourceType::RemoveAds:
            return "RemoveAds";
        case ResourceType::PremiumPass:
            return "PremiumPass";
    }
    // Reached only by a value outside the named ones, such as a number cast to the enum. Having no
    // default case above lets a compiler warn when a new enumerator lacks a name.
    return std::to_string(static_cast<int32_t>(type));
}

int32_t ResourceItemExtensions::GetInventoryAmount(ResourceType type) {
    const auto& profile = Profile::Instance();
    if (!profile || !profile->Inventory) return 0;
    return profile->Inventory->GetCurrency(type);
}

// Each item is compared with those already kept, so groups stay in order of first appearance and
// the cost grows with the square of the list length. For example, coin 100, dancer "a" 1, coin 50
// becomes coin 150, dancer "a" 1.
void ResourceItemExtensions::Compress(std::vector<LocalResourceItem>& items) {
    std::vector<LocalResourceItem> kept;
    for (LocalResourceItem& item : items) {
        const auto similar = std::find_if(
            kept.begin(), kept.end(), [&item](const LocalResourceItem& k) { return k.IsSimilarTo(item); });
        if (similar == kept.end()) {
            kept.push_back(std::move(item));
            continue;
        }
        // The sum is formed in 64 bits before it is narrowed: 2,147,483,000 + 1,000 would overflow
        // an int32_t.
        similar->Amount = Sorvane::Utils::CountExtensions::Saturate(int64_t{similar->Amount} + item.Amount);
    }
    items = std::move(kept);
}

void ResourceItemExtensions::SortByRarity(std::vector<LocalResourceItem>& items) {
    std::sort(items.begin(), items.end(), [](const LocalResourceItem& a, const LocalResourceItem& b) {
        // Coin and Exp share rank 0, so neither goes before the other and they may end up
        // interleaved.
        if (a.Type != b.Type) return GetSortingValue(a.Type) > GetSortingValue(b.Type);
        if (a.Type == ResourceType::Dancer) return DancerRarity(a) > DancerRarity(b);
        // Equal items must compare false both ways, since std::sort requires a strict ordering.
        return false;
    });
}

// Only the relative order matters to SortByRarity, but GetUnifiedSortingValue also multiplies
// these numbers. None and unnamed values get 99 and so sort ahead of every named type.
int32_t ResourceItemExtensions::GetSortingValue(ResourceType type) {
    switch (type) {
        case ResourceType::Coin:
        case ResourceType::Exp:
            return 0;
        case ResourceType::Gem:
            return 1;
        case ResourceType::Avatar:
            return 3;
        case ResourceType::Frame:
            return 4;
        case ResourceType::Dancer:
            return 5;
        case ResourceType::PremiumPass:
            return 10;
        case ResourceType::RemoveAds:
            return 11;
        default:
            return 99;
    }
}

int64_t ResourceItemExtensions::GetUnifiedSortingValue(const LiveContent::ResourceItem& item) {
    // Rank outweighs amount while amounts stay from 0 to 999,999,999: 1 gem gives 1,000,000,001,
    // above 500 coins at 500. The first operand is widened before multiplying, because an avatar's
    // 3,000,000,000 already exceeds 32 bits.
    return int64_t{GetSortingValue(item.Type)} * 1'000'000'000 + item.Amount;
}

int64_t ResourceItemExtensions::GetUnifiedSortingValue(
    const std::vector<std::shared_ptr<const LiveContent::ResourceItem>>& items) {
    // Only the first item counts; later ones do not affect the result.
    if (items.empty() || !items.front()) return 0;
    return GetUnifiedSortingValue(*items.front());
}
