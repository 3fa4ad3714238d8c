#pragma once

#include <memory>
#include <vector>

#include "profile/Config/ResourceItem.h"
#include "profile/Resources/LocalResourceItem.h"
#include "profile/Sorvane/Profile/ProfileTask.h"

// The price of an unlock, as items and as task conditions.
class PriceConditions final {
public:
    using Records = std::vector<std::shared_ptr<const LiveContent::ResourceItem>>;

    // The cost records as items, in record order; records that name no live item are left out (logged).
    static std::vector<LocalResourceItem> ToItems(const Records& cost);
    // One amount per currency type, in the order the types first appear, so that a price naming one
    // currency twice is checked against its total instead of each part alone. A total beyond the int range
    // stops at the largest int; the inventory, which totals in 64 bits, then refuses the spend whole.
    static std::vector<LocalResourceItem> Totals(const std::vector<LocalResourceItem>& items);

    // Adds one currency condition per total to the task, whatever their state.
    static void AddTo(Sorvane::Profile::ProfileTask<>& task, const std::vector<LocalResourceItem>& items);
};
