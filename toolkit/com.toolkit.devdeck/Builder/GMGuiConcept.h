#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/Assets/Asset.h"
#include "platform/Core/Prefab.h"
#include "platform/Serialization/JsonReader.h"
#include "toolkit/com.toolkit.devdeck/Builder/ButtonActionable.h"
#include "toolkit/com.toolkit.devdeck/Builder/DropdownOptionsActionable.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMCommandActionable.h"
#include "toolkit/com.toolkit.devdeck/Builder/InputFieldActionable.h"
#include "toolkit/com.toolkit.devdeck/Builder/ToggleActionable.h"

namespace Toolkit::DevDeck2 {

// The templates the panel builder makes its controls from, one per control type.
class GMGuiConcept : public engine::Asset {
public:
    // The names of the plain templates RegisterDefaultTemplates() provides.
    static constexpr const char* kButtonTemplate = "DevDeck2/ButtonActionable";
    static constexpr const char* kCommandTemplate = "DevDeck2/GMCommandActionable";
    static constexpr const char* kToggleTemplate = "DevDeck2/ToggleActionable";
    static constexpr const char* kInputFieldTemplate = "DevDeck2/InputFieldActionable";
    static constexpr const char* kDropdownTemplate = "DevDeck2/DropdownOptionsActionable";

    engine::Prefab ButtonPrefab;
    engine::Prefab GMCommandPrefab;
    engine::Prefab TogglePrefab;
    engine::Prefab InputFieldPrefab;
    engine::Prefab DropdownPrefab;

    // The template declared for exactly type T; null when the type has none or its template is unset.
    template <typename T>
    const engine::Prefab* GetConceptByType() const {
        return Find(typeid(T));
    }

    // Read from the asset file: each template field as the name of a registered template.
    void FromJson(const engine::JsonReader& reader);

    // Registers plain templates for the five controls: each a label and its widget under one object.
    static void RegisterDefaultTemplates();
    // A concept whose fields name the plain templates.
    static std::shared_ptr<GMGuiConcept> CreateDefault();

private:
    const engine::Prefab* Find(std::type_index type) const;

    // Built on first use from the template fields in declaration order; the first field of a type wins.
    mutable std::unordered_map<std::type_index, const engine::Prefab*> _prefabCaching;
    mutable bool _cached = false;
};

}  // namespace Toolkit::DevDeck2
