#pragma once

#include <string>
#include <utility>

#include "services_sdk/Brisnel/NamingLogEventAttribute.h"

namespace QTX {

// Sends a field under a fixed key.
class NameAttribute : public NamingLogEventAttribute {
public:
    explicit NameAttribute(std::string name) : name(std::move(name)) {}

    std::optional<std::string> GetName(const BrisnelEvent&, const BrisnelField&) const override {
        return name;
    }

    std::string name;
};

}  // namespace QTX
