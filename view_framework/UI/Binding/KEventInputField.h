#pragma once

#include <string>

#include "platform/UI/InputField.h"
#include "view_framework/UI/Binding/KEventBindingBase.h"

namespace Keltonar::Vantrel {

// Dispatches the text when editing ends.
class KEventInputField : public KEventBindingBase {
public:
    void OnEndEdit(const std::string& text);

protected:
    // Takes (or adds) its control and listens to it.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::InputField> _control;
};

}  // namespace Keltonar::Vantrel
