#pragma once

#include <string>

#include "toolkit/com.toolkit.devdeck/Builder/GMAttributes.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMFieldAttributeValues.h"

namespace Toolkit::DevDeck2 {

// An annotation on a data field: the method called after each change (the field's own name when
// callbackMethod is empty), a method whose result extends parameters, and whether the callback also runs
// when the panel is built.
class GMFieldAttributes : public GMAttributes {
public:
    std::string callbackMethod;
    std::string validateMethod;
    bool callOnInit = false;

protected:
    GMFieldAttributes() = default;
    explicit GMFieldAttributes(const GMFieldAttributeValues& values)
        : GMAttributes(GMAttributeValues{values.order, values.label, values.parameters}),
          callbackMethod(values.callbackMethod),
          validateMethod(values.validateMethod),
          callOnInit(values.callOnInit) {}
    GMFieldAttributes(const GMFieldAttributes&) = default;
    GMFieldAttributes& operator=(const GMFieldAttributes&) = default;
};

}  // namespace Toolkit::DevDeck2
