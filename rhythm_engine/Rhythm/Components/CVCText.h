#pragma once

#include <string>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Reflection/TextProperty.h"

namespace Rhythm {

// Writes to whatever text component it is bound to, through that kind's text property.
class CVCText : public engine::Behaviour {
public:
    engine::Ref<engine::Component> targetText;

    // The text property of the component's kind (inherited ones included), from the per-kind cache that
    // SetTextExtension keeps. Null for no component.
    static const engine::TextProperty* GetTextProperty(const engine::Component* component);

    const std::string& text() const { return _text; }
    void setText(const std::string& value) { SetText(value); }

    // Resolves the target's text property (once per target) and reads the target's text.
    void Refresh();
    // The target is written only once Refresh has resolved its property for it.
    void SetText(const std::string& value);

protected:
    void OnEnable() override { Refresh(); }

private:
    std::string _text;
    const engine::TextProperty* _cProp = nullptr;
    // The target _cProp was resolved for.
    engine::Ref<engine::Component> _cPropTarget;
};

}  // namespace Rhythm
