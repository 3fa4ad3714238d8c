#pragma once

#include <optional>
#include <string>

#include "services_sdk/Brisnel/BrisnelEventAttribute.h"

namespace QTX {

class BrisnelEvent;
class BrisnelField;

// Chooses a field's parameter key; no answer keeps the field's own name.
class NamingLogEventAttribute : public BrisnelEventAttribute {
public:
    virtual std::optional<std::string> GetName(const BrisnelEvent& event,
                                               const BrisnelField& field) const = 0;
};

}  // namespace QTX
