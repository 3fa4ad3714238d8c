#pragma once

namespace QTX {

// Joins the hub's matching list through QTXEngineCallback::AddObserver; called with true when the application
// is paused, false when it resumes.
class IOnAppPause {
public:
    virtual ~IOnAppPause() = default;
    virtual void OnAppPause(bool pauseStatus) = 0;
};

}  // namespace QTX
