#pragma once

#include "platform/UI/ScrollRect.h"
#include "view_framework/UI/Binding/KEventBindingBase.h"

namespace Keltonar::Vantrel {

// Dispatches the scroll position the view reports.
class KEventScrollRect : public KEventBindingBase {
public:
    void OnValueChanged(engine::Vector2 position);

protected:
    // Takes (or adds) its control and listens to it.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::ScrollRect> _control;
};

}  // namespace Keltonar::Vantrel
