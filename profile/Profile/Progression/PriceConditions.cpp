/*
 * Turns the cost records of an unlock into items and into conditions on the unlock's task. AddTo
 * merges the items through Totals first, so each currency is tested once against its full price.
 */
#include "profile/Profile/Progression/PriceConditions.h"

#include <algorithm>
#include <limits>

#include "platform/Log/Debug.h"
#include "profile/Profile/Inventory/CurrencyAmountCondition.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionExtensions.h"

std::vector<LocalResourceItem> PriceConditions::ToItems(const Records& cost) {
    std::vector<LocalResourceItem> items;
    for (const auto& record : cost) {
        if (!record) {
            engine::Debug::LogWarning("[PriceConditions] Skipped a price item that names no live item");
            continue;
        }
        items.emplace_back(*record);
    }
    return items;
}

std::vector<LocalResourceItem> PriceConditions::Totals(const std::vector<LocalResourceItem>& items) {
    std::vector<LocalResourceItem> totals;
    for (const LocalResourceItem& item : items) {
        const auto same = std::find_if(totals.begin(), totals.end(), [&item](const LocalResourceItem& total) {
            // Merged by type; the total keeps the id of the first item with that type.
            return total.Type == item.Type;
        });
        if (same == totals.end()) {
            totals.push_back(item);
            continue;
        }
        // Added in 64 bits and then capped: 2000000000 and 500000000 give 2500000000, stored as
        // 2147483647.
        const int64_t sum = int64_t{same->Amount} + item.Amount;
        same->Amount = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
    }
    return totals;
}

void PriceConditions::AddTo(Sorvane::Profile::ProfileTask<>& task,
                            const std::vector<LocalResourceItem>& items) {
    // A price of 30 coins, 5 gems and 20 coins adds two conditions: 50 coins, then 5 gems.
    for (const LocalResourceItem& total : Totals(items))
        Sorvane::Profile::ProfileTaskConditionExtensions::AddCondition(
            task, std::make_shared<CurrencyAmountCondition>(total));
}
