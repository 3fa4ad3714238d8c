#pragma once

#include <memory>
#include <string>

#include "view_framework/Api/Command/CommandFail.h"
#include "view_framework/Api/Command/CommandSuccess.h"
#include "view_framework/Api/Command/ICommandHandler.h"
#include "view_framework/Api/Command/ICommandManager.h"
#include "view_framework/Api/Command/ICommandResult.h"

namespace Keltonar::Vantrel {

// The shared result records. Every success is the one `ok` record and every failure the one `failed`
// record, whose Reason the newest failure replaces: read the reason before the next command fails.
class CommandExtension {
public:
    static const std::shared_ptr<CommandSuccess> ok;
    static const std::shared_ptr<CommandFail> failed;

    static std::shared_ptr<CommandSuccess> Success(const ICommandHandler* handler);
    static std::shared_ptr<CommandSuccess> Success(const ICommandManager* manager);
    static std::shared_ptr<CommandFail> Failed(const ICommandHandler* handler, std::string reason);
    static std::shared_ptr<CommandFail> Failed(const ICommandManager* manager, std::string reason);
    // Already completed results.
    static CommandResultTask SuccessTask(const ICommandHandler* handler);
    static CommandResultTask FailedTask(const ICommandHandler* handler, std::string reason);
};

}  // namespace Keltonar::Vantrel
