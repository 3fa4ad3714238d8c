#pragma once

namespace QTX {

// Joins the hub's matching list through QTXEngineCallback::AddObserver; called with true when the application
// gains focus, false when it loses it.
class IOnAppFocus {
public:
    virtual ~IOnAppFocus() = default;
    virtual void OnAppFocus(bool hasFocus) = 0;
};

}  // namespace QTX
