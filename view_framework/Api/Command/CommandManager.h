#pragma once

#include <memory>
#include <vector>

#include "view_framework/Api/Command/ICommandManager.h"

namespace Keltonar::Vantrel {

class CommandManager : public ICommandManager {
public:
    // Registered handlers, asked in the order they joined.
    std::vector<ICommandHandler*> handlers;

    bool RegisterHandler(ICommandHandler* handler) override;
    bool UnregisterHandler(ICommandHandler* handler) override;
    CommandResultTask Execute(std::shared_ptr<ICommand> cmd) override;
};

}  // namespace Keltonar::Vantrel
