/*
 * Carries a currency id and an amount to the handler function filed under this command's id; both
 * fields stay writable, so a change made before the handler reads them reaches it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "view_framework/Api/Command/ICommand.h"

namespace Keltonar::Vantrel {

class CmdSpendSoftCurrency : public ICommand {
public:
    CmdSpendSoftCurrency(std::string currencyId, int32_t amount)
        : currencyId(std::move(currencyId)), amount(amount) {}

    const std::string& commandId() const override { return kCommandId; }

    std::string currencyId;
    int32_t amount;

private:
    inline static const std::string kCommandId = "CmdSpendSoftCurrency";
};

}  // namespace Keltonar::Vantrel
