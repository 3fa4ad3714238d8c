#pragma once

namespace QTX {

// Joins the hub's matching list through QTXEngineCallback::AddObserver; called when the application quits.
class IOnAppQuit {
public:
    virtual ~IOnAppQuit() = default;
    virtual void OnAppQuit() = 0;
};

}  // namespace QTX
