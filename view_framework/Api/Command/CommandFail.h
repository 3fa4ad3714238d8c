/*
 * The result of a failed command, with a text that says why.
 */
#pragma once

#include <memory>
#include <string>

#include "view_framework/Api/Command/ICommandResult.h"

namespace Keltonar::Vantrel {

class CommandFail : public ICommandResult, public std::enable_shared_from_this<CommandFail> {
public:
    std::string Reason;

    // Returns the same object, not a copy. The record must already be owned by a shared_ptr, or
    // shared_from_this throws.
    std::shared_ptr<CommandFail> SetReason(std::string reason) {
        Reason = std::move(reason);
        return shared_from_this();
    }
};

}  // namespace Keltonar::Vantrel
