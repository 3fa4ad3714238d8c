#pragma once

#include <optional>
#include <string>

#include "platform/Reflection/Payload.h"

namespace Toolkit::DevDeck2 {

// How a registration names a parameter and its default: GMParameter("scale") or GMParameter("coins", 100).
// The default is converted to the parameter's type when the table is built.
struct GMParameter {
    std::string name;
    std::optional<engine::Payload> defaultValue;

    GMParameter(std::string parameterName) : name(std::move(parameterName)) {}  // NOLINT: a bare name
    GMParameter(const char* parameterName) : name(parameterName) {}             // NOLINT: a bare name
    GMParameter(std::string parameterName, engine::Payload value)
        : name(std::move(parameterName)), defaultValue(std::move(value)) {}
};

}  // namespace Toolkit::DevDeck2
