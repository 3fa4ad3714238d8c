/*
 * What the manager needs from a handler: it asks CanHandleCommand with the command's id, and calls
 * Handle on the first handler that answers true.
 */
#pragma once

#include <memory>
#include <string>

#include "view_framework/Api/Command/ICommand.h"
#include "view_framework/Api/Command/ICommandResult.h"

namespace Keltonar::Vantrel {

class ICommandHandler {
public:
    virtual ~ICommandHandler() = default;
    virtual bool CanHandleCommand(const std::string& cmdId) const = 0;
    virtual CommandResultTask Handle(std::shared_ptr<ICommand> cmd) = 0;
};

}  // namespace Keltonar::Vantrel
