#pragma once

#include <memory>

#include "view_framework/Api/Command/ICommand.h"
#include "view_framework/Api/Command/ICommandHandler.h"
#include "view_framework/Api/Command/ICommandResult.h"

namespace Keltonar::Vantrel {

// Hands each command to the first registered handler that knows its id. Handlers are not owned: one must
// be unregistered before it is destroyed (CommandHandler does this itself).
class ICommandManager {
public:
    virtual ~ICommandManager() = default;
    virtual bool RegisterHandler(ICommandHandler* handler) = 0;
    virtual bool UnregisterHandler(ICommandHandler* handler) = 0;
    virtual CommandResultTask Execute(std::shared_ptr<ICommand> cmd) = 0;
};

}  // namespace Keltonar::Vantrel
