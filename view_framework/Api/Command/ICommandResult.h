#pragma once

#include <memory>

#include "platform/Async/Task.h"

namespace Keltonar::Vantrel {

// The outcome of a command: CommandSuccess or CommandFail.
class ICommandResult {
public:
    virtual ~ICommandResult() = default;
};

using CommandResultTask = engine::Task<std::shared_ptr<ICommandResult>>;

}  // namespace Keltonar::Vantrel
