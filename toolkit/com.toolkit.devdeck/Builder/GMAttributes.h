#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Reflection/Payload.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMAttributeValues.h"

namespace Toolkit::DevDeck2 {

// An annotation on a panel method or a data field. The builder works on a copy per build, so values a
// validate method appends to parameters never outlive that build.
class GMAttributes {
public:
    virtual ~GMAttributes() = default;

    int32_t order = std::numeric_limits<int32_t>::max();
    // Shown on the control; the member's name spelled out when empty.
    std::string label;
    // Arguments of a button's method, or the options of a drop-down list; none when unset.
    std::optional<std::vector<engine::Payload>> parameters;

    // The text shown for a member: the label, else the member's name with a blank before every capital
    // letter that does not start a word ("isShowFPS" reads "is Show F P S").
    std::string LableName(std::string_view memberName) const;

    // The annotation's full type name, as log lines print it.
    virtual std::string ToString() const = 0;
    virtual std::unique_ptr<GMAttributes> Clone() const = 0;

protected:
    GMAttributes() = default;
    explicit GMAttributes(const GMAttributeValues& values)
        : order(values.order), label(values.label), parameters(values.parameters) {}
    GMAttributes(const GMAttributes&) = default;
    GMAttributes& operator=(const GMAttributes&) = default;
};

}  // namespace Toolkit::DevDeck2
