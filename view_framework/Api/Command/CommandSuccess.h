/*
 * The result of a command that succeeded; it carries no data.
 */
#pragma once

#include "view_framework/Api/Command/ICommandResult.h"

namespace Keltonar::Vantrel {

class CommandSuccess : public ICommandResult {};

}  // namespace Keltonar::Vantrel
