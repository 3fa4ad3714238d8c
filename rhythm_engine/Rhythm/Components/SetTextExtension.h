#pragma once

#include <string>
#include <unordered_map>

#include "platform/Core/Component.h"
#include "platform/Reflection/TextProperty.h"
#include "platform/Reflection/TypeInfo.h"

namespace Rhythm {

// Writes text to any component kind that has a text property.
struct SetTextExtension {
    // The text property of the component's kind, cached per kind (also when there is none).
    static const engine::TextProperty* Get(const engine::Component& component);
    // Logs an error for no component; writes nothing to a kind without text property.
    static void SetText(engine::Component* component, const std::string& text);

private:
    static std::unordered_map<const engine::TypeInfo*, const engine::TextProperty*>& cache();
};

}  // namespace Rhythm
