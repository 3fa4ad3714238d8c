/*
 * Keeps an ordered list of handler pointers and passes each command to the first one that accepts
 * its id. A null command or an unclaimed id gives a failed result instead of an exception.
 */
#include "view_framework/Api/Command/CommandManager.h"

#include <algorithm>

#include "view_framework/Api/Command/CommandExtension.h"

namespace Keltonar::Vantrel {

bool CommandManager::RegisterHandler(ICommandHandler* handler) {
    // Null and repeated handlers are refused, so the list holds each pointer at most once.
    if (!handler || std::find(handlers.begin(), handlers.end(), handler) != handlers.end()) return false;
    handlers.push_back(handler);
    return true;
}

bool CommandManager::UnregisterHandler(ICommandHandler* handler) {
    if (!handler) return false;
    return std::erase(handlers, handler) > 0;
}

CommandResultTask CommandManager::Execute(std::shared_ptr<ICommand> cmd) {
    if (!cmd) co_return CommandExtension::Failed(this, "<cmd> should not be null!");
    const std::string commandId = cmd->commandId();
    // The search ends before the handler runs, so a command that adds or removes handlers cannot
    // upset this loop.
    ICommandHandler* chosen = nullptr;
    for (ICommandHandler* handler : handlers) {
        if (handler->CanHandleCommand(commandId)) {
            chosen = handler;
            break;
        }
    }
    if (!chosen) co_return CommandExtension::Failed(this, "<" + commandId + "> has no handler!");
    co_return co_await chosen->Handle(std::move(cmd));
}

}  // namespace Keltonar::Vantrel
