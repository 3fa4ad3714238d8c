/*
 * Carries no data beyond its base's attribute values; it adds a fixed type name and a copy of its
 * own concrete type, so code holding a GMAttributes can duplicate it.
 */
#pragma once

#include <memory>
#include <string>

#include "toolkit/com.toolkit.devdeck/Builder/GMFieldAttributes.h"

namespace Toolkit::DevDeck2 {

// Marks a bool field that becomes a toggle.
class GMToogle final : public GMFieldAttributes {
public:
    GMToogle() = default;
    explicit GMToogle(const GMFieldAttributeValues& values) : GMFieldAttributes(values) {}

    std::string ToString() const override { return "Toolkit.DevDeck2.GMToogle"; }
    std::unique_ptr<GMAttributes> Clone() const override { return std::make_unique<GMToogle>(*this); }
};

}  // namespace Toolkit::DevDeck2
