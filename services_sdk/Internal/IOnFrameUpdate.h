#pragma once

namespace QTX {

// Joins the hub's matching list through QTXEngineCallback::AddObserver; called per frame.
class IOnFrameUpdate {
public:
    virtual ~IOnFrameUpdate() = default;
    virtual void OnFrameUpdate() = 0;
};

}  // namespace QTX
