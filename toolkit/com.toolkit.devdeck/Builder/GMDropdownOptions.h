#pragma once

#include <memory>
#include <string>

#include "toolkit/com.toolkit.devdeck/Builder/GMFieldAttributes.h"

namespace Toolkit::DevDeck2 {

// Marks a string or numeric field that becomes a drop-down list of the parameters.
class GMDropdownOptions final : public GMFieldAttributes {
public:
    GMDropdownOptions() = default;
    explicit GMDropdownOptions(const GMFieldAttributeValues& values) : GMFieldAttributes(values) {}

    std::string ToString() const override { return "Toolkit.DevDeck2.GMDropdownOptions"; }
    std::unique_ptr<GMAttributes> Clone() const override {
        return std::make_unique<GMDropdownOptions>(*this);
    }
};

}  // namespace Toolkit::DevDeck2
