#pragma once

namespace QTX {

// The handle a show call hands back to the game; the fluent setters of AdExtension take it.
class IAdCallback {
public:
    virtual ~IAdCallback() = default;
};

}  // namespace QTX
