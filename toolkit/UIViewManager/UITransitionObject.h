#pragma once

#include "platform/Assets/Asset.h"
#include "toolkit/UIViewManager/IUITransition.h"

namespace Toolkit::Views {

// A view transition kept as a shared configuration asset.
class UITransitionObject : public engine::Asset, public IUITransition {
protected:
    UITransitionObject() = default;
};

}  // namespace Toolkit::Views
