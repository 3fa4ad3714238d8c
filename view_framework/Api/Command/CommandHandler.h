#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Reflection/TypeRegistry.h"
#include "view_framework/Api/Command/ICommandHandler.h"
#include "view_framework/Api/Command/ICommandManager.h"

namespace Keltonar::Vantrel {

// Command ids mapped to asynchronous functions. A handler joins the global command manager
// (VantrelApi::Command) when it is made, and leaves it when it is destroyed so the manager never holds a
// dangling handler.
class CommandHandler : public ICommandHandler {
public:
    using CommandFunction = std::function<CommandResultTask(std::shared_ptr<ICommand>)>;

    CommandHandler();
    ~CommandHandler() override;
    CommandHandler(const CommandHandler&) = delete;
    CommandHandler& operator=(const CommandHandler&) = delete;

    std::unordered_map<std::string, CommandFunction> cmdMap;

    // Adds or replaces (with a warning) the function for cmdId; an empty id is refused with a warning.
    CommandHandler& Add(const std::string& cmdId, CommandFunction function);
    template <typename TCommand>
    CommandHandler& Add(CommandFunction function) {
        return AddUnchecked(engine::TypeOf<TCommand>().name(), std::move(function));
    }
    void Clear() { cmdMap.clear(); }

    bool CanHandleCommand(const std::string& cmdId) const override;
    CommandResultTask Handle(std::shared_ptr<ICommand> cmd) override;

private:
    CommandHandler& AddUnchecked(const std::string& cmdId, CommandFunction function);

    std::weak_ptr<ICommandManager> _manager;
};

}  // namespace Keltonar::Vantrel
