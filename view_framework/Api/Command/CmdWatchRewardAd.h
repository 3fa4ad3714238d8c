/*
 * A command without data: its id alone selects the handler function, so one instance serves as
 * well as another.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "view_framework/Api/Command/ICommand.h"

namespace Keltonar::Vantrel {

class CmdWatchRewardAd : public ICommand {
public:
    const std::string& commandId() const override { return kCommandId; }

private:
    inline static const std::string kCommandId = "CmdWatchRewardAd";
};

}  // namespace Keltonar::Vantrel
