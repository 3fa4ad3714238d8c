#pragma once

#include <memory>
#include <string>

#include "toolkit/com.toolkit.devdeck/Builder/GMFieldAttributes.h"

namespace Toolkit::DevDeck2 {

// Marks a field that becomes a single-line text input.
class GMInputField final : public GMFieldAttributes {
public:
    GMInputField() = default;
    explicit GMInputField(const GMFieldAttributeValues& values) : GMFieldAttributes(values) {}

    std::string ToString() const override { return "Toolkit.DevDeck2.GMInputField"; }
    std::unique_ptr<GMAttributes> Clone() const override { return std::make_unique<GMInputField>(*this); }
};

}  // namespace Toolkit::DevDeck2
