#pragma once

#include <cstdint>
#include <vector>

#include "profile/Config/ResourceType.h"
#include "profile/Resources/LocalResourceItem.h"
#include "profile/Sorvane/Profile/ProfileTask.h"
#include "profile/Sorvane/Profile/ProfileTaskCondition.h"

// A price: the current profile holds at least RequiredAmount of the currency, read at every test.
class CurrencyAmountCondition : public Sorvane::Profile::ProfileTaskCondition {
public:
    explicit CurrencyAmountCondition(const LocalResourceItem& item);

    bool Satisfied() const override;

    // {Type, its currency id, RequiredAmount}; InvalidOperationException for a type that is not a currency.
    static LocalResourceItem ToLocalResourceItem(const CurrencyAmountCondition& condition);
    // The task's price: its currency conditions in the order they were added.
    static std::vector<LocalResourceItem> GetCost(const Sorvane::Profile::ProfileTask<>& task);

    LiveContent::ResourceType Type;
    int32_t RequiredAmount;
};
