#pragma once

#include "platform/UI/Button.h"
#include "view_framework/UI/Binding/KEventBindingBase.h"

namespace Keltonar::Vantrel {

// Dispatches its event without payload when the button is clicked.
class KEventButton : public KEventBindingBase {
public:
    void OnClick();

protected:
    // Takes (or adds) its control and listens to it.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Button> _control;
};

}  // namespace Keltonar::Vantrel
