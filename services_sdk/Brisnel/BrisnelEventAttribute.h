#pragma once

namespace QTX {

// Base of every marker that describes an event class or one of its fields.
class BrisnelEventAttribute {
public:
    virtual ~BrisnelEventAttribute() = default;
};

}  // namespace QTX
