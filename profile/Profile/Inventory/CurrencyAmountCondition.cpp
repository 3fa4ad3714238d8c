/*
 * Ties a currency price to the task system: the condition tests the balance when asked, and the
 * same conditions turn back into items so that the price can be spent.
 */
#include "profile/Profile/Inventory/CurrencyAmountCondition.h"

#include "profile/Resources/ResourceItemExtensions.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionExtensions.h"

CurrencyAmountCondition::CurrencyAmountCondition(const LocalResourceItem& item)
    : Type(item.Type), RequiredAmount(item.Amount) {}

bool CurrencyAmountCondition::Satisfied() const {
    return ResourceItemExtensions::GetInventoryAmount(Type) >= RequiredAmount;
}

// The condition stores no item id, so the id is looked up from the type.
LocalResourceItem CurrencyAmountCondition::ToLocalResourceItem(const CurrencyAmountCondition& condition) {
    return LocalResourceItem(condition.Type, ResourceItemExtensions::GetCurrencyId(condition.Type),
                             condition.RequiredAmount);
}

std::vector<LocalResourceItem> CurrencyAmountCondition::GetCost(const Sorvane::Profile::ProfileTask<>& task) {
    return Sorvane::Profile::ProfileTaskConditionExtensions::ConvertConditions<CurrencyAmountCondition>(
        task, &CurrencyAmountCondition::ToLocalResourceItem);
}
