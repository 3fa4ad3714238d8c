#pragma once

namespace QTX {

// An item that a pool resets each time it hands it out again.
class IPoolItem {
public:
    virtual ~IPoolItem() = default;
    virtual void Reset() = 0;
};

}  // namespace QTX
