#pragma once

#include <cstdint>

#include "platform/UI/Dropdown.h"
#include "view_framework/UI/Binding/KEventBindingBase.h"

namespace Keltonar::Vantrel {

// Dispatches the chosen index.
class KEventDropdown : public KEventBindingBase {
public:
    void OnValueChanged(int32_t index);

protected:
    // Takes (or adds) its control and listens to it.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Dropdown> _control;
};

}  // namespace Keltonar::Vantrel
