#pragma once

#include <string>
#include <utility>

#include "services_sdk/Brisnel/BrisnelEventAttribute.h"

namespace QTX {

// The analytics name an event class is sent under.
class EventNameAttribute : public BrisnelEventAttribute {
public:
    explicit EventNameAttribute(std::string name) : name(std::move(name)) {}

    std::string name;
};

}  // namespace QTX
