#pragma once

namespace Toolkit::DevDeck2 {

// Marks a control the panel builder made.
class IGMActionable {
public:
    virtual ~IGMActionable() = default;

protected:
    IGMActionable() = default;
};

}  // namespace Toolkit::DevDeck2
