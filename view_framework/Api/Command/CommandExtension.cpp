/*
 * Supplies the results that handlers and the manager return, reusing two records instead of
 * allocating one per command. The handler and manager pointers select an overload and are not
 * otherwise used.
 */
#include "view_framework/Api/Command/CommandExtension.h"

namespace Keltonar::Vantrel {

const std::shared_ptr<CommandSuccess> CommandExtension::ok = std::make_shared<CommandSuccess>();
const std::shared_ptr<CommandFail> CommandExtension::failed = std::make_shared<CommandFail>();

std::shared_ptr<CommandSuccess> CommandExtension::Success(const ICommandHandler*) {
    return ok;
}

std::shared_ptr<CommandSuccess> CommandExtension::Success(const ICommandManager*) {
    return ok;
}

// Changes the shared record in place: after Failed(h, "a") and then Failed(h, "b"), the pointer
// from the first call also reads "b".
std::shared_ptr<CommandFail> CommandExtension::Failed(const ICommandHandler*, std::string reason) {
    return failed->SetReason(std::move(reason));
}

std::shared_ptr<CommandFail> CommandExtension::Failed(const ICommandManager*, std::string reason) {
    return failed->SetReason(std::move(reason));
}

CommandResultTask CommandExtension::SuccessTask(const ICommandHandler*) {
    return CommandResultTask::FromResult(std::shared_ptr<ICommandResult>(ok));
}

CommandResultTask CommandExtension::FailedTask(const ICommandHandler* handler, std::string reason) {
    return CommandResultTask::FromResult(std::shared_ptr<ICommandResult>(Failed(handler, std::move(reason))));
}

}  // namespace Keltonar::Vantrel
