#pragma once

#include "platform/UI/Toggle.h"
#include "view_framework/UI/Binding/KEventBindingBase.h"

namespace Keltonar::Vantrel {

// Dispatches the toggle's new state.
class KEventToggle : public KEventBindingBase {
public:
    void OnValueChanged(bool value);

protected:
    // Takes (or adds) its control and listens to it.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Toggle> _control;
};

}  // namespace Keltonar::Vantrel
