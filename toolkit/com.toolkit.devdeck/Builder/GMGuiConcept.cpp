/*
 * Maps each control type to the template it is made from and supplies plain built-in templates.
 * The template fields are filled by FromJson or CreateDefault, and GetConceptByType reaches them
 * through Find. RegisterDefaultTemplates is a separate step: it registers the builders behind the
 * names that CreateDefault puts into the fields.
 */
#include "toolkit/com.toolkit.devdeck/Builder/GMGuiConcept.h"

#include <string>
#include <utility>

#include "platform/Core/GameObject.h"
#include "platform/UI/Button.h"
#include "platform/UI/Dropdown.h"
#include "platform/UI/InputField.h"
#include "platform/UI/Text.h"
#include "platform/UI/Toggle.h"

namespace Toolkit::DevDeck2 {

namespace {

// Makes a new object under root's transform and returns the widget added to it, so that a template
// can wire the widget into its control straight away.
template <typename Widget>
Widget* AddChild(engine::GameObject& root, std::string name) {
    return engine::GameObject::Create(std::move(name), root.transform())->AddComponent<Widget>();
}

}  // namespace

const engine::Prefab* GMGuiConcept::Find(std::type_index type) const {
    if (!_cached) {
        // The map holds addresses of this object's own fields, not copies, so a template assigned
        // after the first lookup is still seen without rebuilding the map.
        const std::pair<std::type_index, const engine::Prefab*> fields[] = {
            {typeid(ButtonActionable), &ButtonPrefab},
            {typeid(GMCommandActionable), &GMCommandPrefab},
            {typeid(ToggleActionable), &TogglePrefab},
            {typeid(InputFieldActionable), &InputFieldPrefab},
            {typeid(DropdownOptionsActionable), &DropdownPrefab}};
        for (const auto& [fieldType, prefab] : fields)
            _prefabCaching.try_emplace(fieldType, prefab);
        _cached = true;
    }
    const auto found = _prefabCaching.find(type);
    // An unset template gives null just like an unknown type, so callers need only one check.
    if (found == _prefabCaching.end() || !found->second->IsValid()) return nullptr;
    return found->second;
}

void GMGuiConcept::FromJson(const engine::JsonReader& reader) {
    const std::pair<const char*, engine::Prefab*> fields[] = {{"ButtonPrefab", &ButtonPrefab},
                                                              {"GMCommandPrefab", &GMCommandPrefab},
                                                              {"TogglePrefab", &TogglePrefab},
                                                              {"InputFieldPrefab", &InputFieldPrefab},
                                                              {"DropdownPrefab", &DropdownPrefab}};
    for (const auto& [key, prefab] : fields) {
        std::string name;
        // A key that is not read leaves its field as it was: an asset naming just TogglePrefab
        // changes that field and keeps the other four.
        if (reader.Read(key, name)) *prefab = engine::Prefab(name);
    }
}

// Each builder puts the control component on the root and stores the child widgets in the
// control's members, which is how the control finds them later.
void GMGuiConcept::RegisterDefaultTemplates() {
    using namespace engine::ui;
    engine::Prefabs::Register(kButtonTemplate, [](engine::GameObject& root) {
        root.AddComponent<Button>();
        root.AddComponent<ButtonActionable>()->uiLable = AddChild<Text>(root, "Label");
    });
    engine::Prefabs::Register(kCommandTemplate, [](engine::GameObject& root) {
        auto* control = root.AddComponent<GMCommandActionable>();
        control->_dropdown = AddChild<Dropdown>(root, "Dropdown");
        // The caption is a child of the dropdown's object, not of the root, and is also handed to
        // the dropdown as its caption text.
        control->_dropdown->setCaptionText(AddChild<Text>(*control->_dropdown->gameObject(), "Label"));
        control->_inputField = AddChild<InputField>(root, "InputField");
        control->_inputField->setTextComponent(AddChild<Text>(*control->_inputField->gameObject(), "Text"));
        // Kept in the control alone; unlike the text component above, it is not passed to the
        // input field.
        control->_placeholder = AddChild<Text>(*control->_inputField->gameObject(), "Placeholder");
        control->_button = AddChild<Button>(root, "Button");
        // The caption is fixed here and no pointer to it is kept in the control.
        AddChild<Text>(*control->_button->gameObject(), "Label")->setText("Run");
    });
    engine::Prefabs::Register(kToggleTemplate, [](engine::GameObject& root) {
        auto* control = root.AddComponent<ToggleActionable>();
        control->uiLable = AddChild<Text>(root, "Label");
        control->toggle = AddChild<Toggle>(root, "Toggle");
    });
    engine::Prefabs::Register(kInputFieldTemplate, [](engine::GameObject& root) {
        auto* control = root.AddComponent<InputFieldActionable>();
        control->uiLable = AddChild<Text>(root, "Label");
        control->inputField = AddChild<InputField>(root, "InputField");
        control->inputField->setTextComponent(AddChild<Text>(*control->inputField->gameObject(), "Text"));
    });
    engine::Prefabs::Register(kDropdownTemplate, [](engine::GameObject& root) {
        auto* control = root.AddComponent<DropdownOptionsActionable>();
        control->uiLable = AddChild<Text>(root, "Label");
        control->dropdown = AddChild<Dropdown>(root, "Dropdown");
        control->dropdown->setCaptionText(AddChild<Text>(*control->dropdown->gameObject(), "Label"));
    });
}

// Sets template names and registers nothing itself.
std::shared_ptr<GMGuiConcept> GMGuiConcept::CreateDefault() {
    auto gmConcept = std::make_shared<GMGuiConcept>();
    gmConcept->setName("GMGuiConcept");
    gmConcept->ButtonPrefab = engine::Prefab(kButtonTemplate);
    gmConcept->GMCommandPrefab = engine::Prefab(kCommandTemplate);
    gmConcept->TogglePrefab = engine::Prefab(kToggleTemplate);
    gmConcept->InputFieldPrefab = engine::Prefab(kInputFieldTemplate);
    gmConcept->DropdownPrefab = engine::Prefab(kDropdownTemplate);
    return gmConcept;
}

}  // namespace Toolkit::DevDeck2
