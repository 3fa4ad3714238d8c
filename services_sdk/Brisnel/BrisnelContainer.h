#pragma once

#include <string>
#include <string_view>

#include "platform/DateTime/DateTime.h"

namespace QTX {

// A container of events: a random id made at creation, a creation time and the last event's name.
class BrisnelContainer {
public:
    BrisnelContainer();

    static void LogEventError(std::string_view message);

    std::string ctnUUID;
    engine::DateTime createTime;
    std::string lastEventName;
};

}  // namespace QTX
