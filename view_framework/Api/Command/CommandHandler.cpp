/*
 * Keeps a table of functions by command id and runs the one that matches a command. Construction
 * registers the handler with the global manager, which then asks CanHandleCommand before it calls
 * Handle. Functions can be added or replaced at any time after that, because the table is
 * consulted anew for each command.
 */
#include "view_framework/Api/Command/CommandHandler.h"

#include <fmt/format.h>

#include "platform/Log/Debug.h"
#include "view_framework/Api/Command/CommandExtension.h"
#include "view_framework/Api/VantrelApi.h"

namespace Keltonar::Vantrel {

CommandHandler::CommandHandler() {
    auto manager = VantrelApi::Command();
    manager->RegisterHandler(this);
    _manager = manager;
}

// The manager is held weakly, so a handler may outlive it: the lock then yields null and there is
// nothing to leave.
CommandHandler::~CommandHandler() {
    if (auto manager = _manager.lock()) manager->UnregisterHandler(this);
}

CommandHandler& CommandHandler::Add(const std::string& cmdId, CommandFunction function) {
    if (cmdId.empty()) {
        engine::Debug::LogWarning("Cannot add command with null or empty cmdId to CommandHandler.");
        return *this;
    }
    return AddUnchecked(cmdId, std::move(function));
}

CommandHandler& CommandHandler::AddUnchecked(const std::string& cmdId, CommandFunction function) {
    if (cmdMap.contains(cmdId)) {
        engine::Debug::LogWarning(
            "Command '" + cmdId +
            "' is already registered in CommandHandler. Overwrite existing registration.");
    }
    cmdMap[cmdId] = std::move(function);
    return *this;
}

bool CommandHandler::CanHandleCommand(const std::string& cmdId) const {
    return !cmdId.empty() && cmdMap.contains(cmdId);
}

CommandResultTask CommandHandler::Handle(std::shared_ptr<ICommand> cmd) {
    // A null command yields end() and so takes the failure path below with an empty command text.
    const auto found = cmd ? cmdMap.find(cmd->commandId()) : cmdMap.end();
    // An id can be present with an empty function; calling that would throw, so it is reported as
    // a failure instead.
    if (found == cmdMap.end() || !found->second) {
        co_return CommandExtension::Failed(
            this, fmt::format("Can not handle command: {0}", cmd ? cmd->ToString() : ""));
    }
    // A copy, so the function outlives a handler that is changed or destroyed while the command runs.
    const CommandFunction function = found->second;
    co_return co_await function(std::move(cmd));
}

}  // namespace Keltonar::Vantrel
