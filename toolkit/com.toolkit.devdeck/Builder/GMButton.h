#pragma once

#include <memory>
#include <string>

#include "toolkit/com.toolkit.devdeck/Builder/GMAttributes.h"

namespace Toolkit::DevDeck2 {

// Marks a method of the panel that becomes a button.
class GMButton final : public GMAttributes {
public:
    GMButton() = default;
    explicit GMButton(const GMAttributeValues& values) : GMAttributes(values) {}

    std::string ToString() const override { return "Toolkit.DevDeck2.GMButton"; }
    std::unique_ptr<GMAttributes> Clone() const override { return std::make_unique<GMButton>(*this); }
};

}  // namespace Toolkit::DevDeck2
