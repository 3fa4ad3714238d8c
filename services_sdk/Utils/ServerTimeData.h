#pragma once

#include <optional>
#include <string>

#include "platform/DateTime/DateTime.h"

namespace QTX {

// The outcome of one time fetch: a universal time, or an error message.
struct ServerTimeData {
    std::optional<engine::DateTime> time;
    std::optional<std::string> errorMessage;

    explicit ServerTimeData(engine::DateTime value) : time(value) {}
    explicit ServerTimeData(std::string message) : errorMessage(std::move(message)) {}
};

}  // namespace QTX
