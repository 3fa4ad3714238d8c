#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/Assets/Asset.h"
#include "platform/Core/GameObject.h"
#include "platform/Tween/Ease.h"
#include "view_framework/UI/Transition/ITransitionHandler.h"
#include "view_framework/UI/Transition/TransitionInfo.h"

namespace Keltonar::Vantrel {

// How an object comes into view and leaves it: a tween from 0 to 1 mapped by each kind onto a property.
// One asset may animate many objects at once; all per-object state lives in the process-wide record map.
class TransitionBase : public engine::Asset, public std::enable_shared_from_this<TransitionBase> {
public:
    float duration = 0.3f;
    engine::Ease easing = engine::Ease::OutQuart;

    // The target's record; made and kept when missing and autoNew is set, else null.
    static std::shared_ptr<TransitionInfo> GetInfo(engine::GameObject* go, bool autoNew);
    // Forgets every record; for tests and a full reset of the application.
    static void ClearInfos();

    // One animation of target. A duration of 0 or less runs the whole sequence within the call.
    void CreateAnim(engine::GameObject* target, float animTime, bool showing, bool invertDir,
                    ITransitionHandler* handler);

protected:
    virtual void OnAnimStart(TransitionInfo& info) = 0;
    // p runs from 0 to 1 after easing.
    virtual void OnAnimProgress(TransitionInfo& info, float p) = 0;
    virtual void OnAnimEnd(TransitionInfo& info) = 0;

private:
    void Complete(const std::shared_ptr<TransitionInfo>& info);

    // Keyed by instance id, so a record never outlives its object's identity.
    static std::unordered_map<int32_t, std::shared_ptr<TransitionInfo>>& _map();
};

}  // namespace Keltonar::Vantrel
