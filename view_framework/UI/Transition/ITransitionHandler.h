#pragma once

namespace Keltonar::Vantrel {

// The hooks a transition calls around a show and a hide.
class ITransitionHandler {
public:
    virtual ~ITransitionHandler() = default;
    virtual void OnBeforeShow() = 0;
    virtual void OnAfterShow() = 0;
    virtual void OnBeforeHide() = 0;
    virtual void OnAfterHide() = 0;
};

}  // namespace Keltonar::Vantrel
