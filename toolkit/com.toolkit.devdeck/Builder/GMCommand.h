#pragma once

#include <memory>
#include <string>

#include "toolkit/com.toolkit.devdeck/Builder/GMAttributes.h"

namespace Toolkit::DevDeck2 {

// Marks a method of the panel that becomes one entry of the shared command control.
class GMCommand final : public GMAttributes {
public:
    GMCommand() = default;
    explicit GMCommand(const GMAttributeValues& values) : GMAttributes(values) {}

    std::string ToString() const override { return "Toolkit.DevDeck2.GMCommand"; }
    std::unique_ptr<GMAttributes> Clone() const override { return std::make_unique<GMCommand>(*this); }
};

}  // namespace Toolkit::DevDeck2
