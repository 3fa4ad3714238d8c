#pragma once

#include <string>
#include <unordered_map>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Reflection/TextProperty.h"
#include "platform/Reflection/TypeInfo.h"

// Writes to whatever text component it is bound to, through that kind's text property.
class CVCText : public engine::Behaviour {
public:
    engine::Ref<engine::Component> targetText;

    // The text property of the component's kind (inherited ones included); cached per kind, also when there
    // is none. Null for no component.
    static const engine::TextProperty* GetTextProperty(const engine::Component* component);

    const std::string& text() const { return _text; }
    void setText(const std::string& value) { SetText(value); }

    // Resolves the target's text property once and reads the target's text.
    void Refresh();
    // The target is written only once Refresh has resolved its property.
    void SetText(const std::string& value);

protected:
    void OnEnable() override { Refresh(); }

private:
    static std::unordered_map<const engine::TypeInfo*, const engine::TextProperty*>& typeMap();

    std::string _text;
    const engine::TextProperty* _cProp = nullptr;
};
