/*
 * Builds the controls of a panel from the annotations in its member tables. BuildMethods turns
 * annotated public methods into buttons and commands, and BuildFields turns annotated data fields
 * into toggles, text inputs and drop-downs. Both choose a To... method by the annotation's exact
 * class, which gets its control from Instantiate and binds it to the member. The resulting
 * controls collect in _created, the kind of list Clear takes to destroy them. Command methods
 * share one control, held in the static GMCommandParent until Clear resets it.
 */
#include "toolkit/com.toolkit.devdeck/Builder/GMPanelBuilder.h"

#include <algorithm>
#include <exception>
#include <typeindex>

#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMButton.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMCommand.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMDropdownOptions.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMInputField.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMToogle.h"

namespace Toolkit::DevDeck2 {

namespace {

// Both pointers are borrowed from the member table, which must outlive the build.
struct AnnotatedMethod {
    const GMMethodInfo* method;
    const GMAttributes* attribute;
};

struct MethodGroup {
    std::type_index kind;
    std::vector<AnnotatedMethod> methods;
};

}  // namespace

// Makes a control from its template under _container and names the object after the label. Returns
// null when there is no concept, no template, no instance or no Control component on the instance;
// the callers log that and skip the member.
template <typename Control>
Control* GMPanelBuilder::Instantiate(const std::string& label) {
    const engine::Prefab* prefab = _concept ? _concept->GetConceptByType<Control>() : nullptr;
    if (!prefab) return nullptr;
    engine::GameObject* object = engine::Prefabs::Instantiate(*prefab, _container);
    if (!object) return nullptr;
    object->setName(label);
    auto* control = object->GetComponent<Control>();
    if (!control) {
        engine::Debug::LogError("DevDeck2 :: template " + prefab->name + " has no " +
                                engine::TypeNameOf(typeid(Control)));
        // Without its control the instance is of no use, and since the caller gets null it could
        // not remove the object itself.
        engine::Object::Destroy(object);
    }
    return control;
}

// Groups methods by annotation class in the order each class is first met, then builds one group
// after another. If the first annotated method is a button, the buttons come before the commands,
// however the two are mixed in the declarations.
void GMPanelBuilder::BuildMethods(engine::Behaviour& panel, const GMMemberTable& panelMembers) {
    std::vector<MethodGroup> groups;
    for (const GMMethodInfo* method : panelMembers.Methods()) {
        if (!method->isPublic || !method->attribute) continue;
        const GMAttributes& annotation = *method->attribute;
        // Applied to a reference to a polymorphic object, typeid yields the concrete annotation
        // class.
        const std::type_index kind(typeid(annotation));
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [kind](const MethodGroup& g) { return g.kind == kind; });
        // Inserting may reallocate the vector, so the iterator is taken anew from insert's result.
        if (group == groups.end()) group = groups.insert(groups.end(), MethodGroup{kind, {}});
        group->methods.push_back(AnnotatedMethod{method, &annotation});
    }
    for (MethodGroup& group : groups) {
        // Higher order comes first: orders 1, 5, 5 are built as 5, 5, 1. The stable sort keeps the
        // two equal entries in declaration order.
        std::stable_sort(group.methods.begin(), group.methods.end(),
                         [](const AnnotatedMethod& a, const AnnotatedMethod& b) {
                             return a.attribute->order > b.attribute->order;
                         });
        for (const AnnotatedMethod& entry : group.methods) {
            engine::Behaviour* control = nullptr;
            if (group.kind == typeid(GMButton))
                control = ToButton(panel, *entry.method, *entry.attribute);
            else if (group.kind == typeid(GMCommand))
                control = ToGMCommand(panel, *entry.method, *entry.attribute);
            else
                engine::Debug::LogError("GMAttributes not found ::" + entry.attribute->ToString());
            // For commands this can add the same shared control once per method, so the list may
            // hold duplicates.
            if (control) _created.emplace_back(control);
        }
    }
}

engine::Behaviour* GMPanelBuilder::ToButton(engine::Behaviour& panel, const GMMethodInfo& method,
                                            const GMAttributes& attribute) {
    const std::string label = attribute.LableName(method.name);
    auto* button = Instantiate<ButtonActionable>(label);
    if (!button) {
        engine::Debug::LogError("DevDeck2 :: not found prefab for: " + attribute.label);
        return nullptr;
    }
    button->Binding(label, &panel, &method, attribute.parameters);
    return button;
}

engine::Behaviour* GMPanelBuilder::ToGMCommand(engine::Behaviour& panel, const GMMethodInfo& method,
                                               const GMAttributes& attribute) {
    const std::string label = attribute.LableName(method.name);
    // A reference to the static itself, so the assignment below sets the shared control that later
    // command methods, from this or another builder, will bind to.
    auto& parent = GMCommandActionable::GMCommandParent;
    if (!parent) {
        parent = Instantiate<GMCommandActionable>(label);
        if (!parent) {
            engine::Debug::LogError("DevDeck2 :: not found prefab for: " + attribute.label);
            return nullptr;
        }
        engine::Debug::Log("Create new ");
    } else {
        engine::Debug::Log(parent->gameObject()->name());
    }
    // Runs for a new and for a reused control alike, which is how further commands are added to
    // one control. A control that is not valid is still returned, but gets no binding.
    if (parent->isValid()) parent->Binding(label, &panel, &method, attribute.parameters);
    return parent.get();
}

// Fields are built in table order; unlike methods, they are neither grouped nor sorted by their
// order value.
void GMPanelBuilder::BuildFields(const std::shared_ptr<GMMemberHost>& data,
                                 const GMMemberTable& dataMembers) {
    if (!data) return;
    for (const GMFieldInfo* field : dataMembers.Fields()) {
        // The cast gives null both for a field without annotation and for one whose annotation is
        // not a field annotation; either is skipped silently.
        const auto* annotation = dynamic_cast<const GMFieldAttributes*>(field->attribute.get());
        if (!annotation) continue;
        // GetMethodBindForField may append to the parameters. Working on a clone keeps the table's
        // shared annotation as declared; otherwise the list would grow with each build.
        std::unique_ptr<GMAttributes> copy = annotation->Clone();
        auto& attribute = static_cast<GMFieldAttributes&>(*copy);
        // Runs before the control is made, so an initial callback can change the data first, and
        // it runs even if no control results.
        const GMMethodInfo* callback = GetMethodBindForField(*data, dataMembers, *field, attribute);
        const std::type_index kind(typeid(attribute));
        engine::Behaviour* control = nullptr;
        if (kind == typeid(GMToogle))
            control = ToToggle(data, *field, callback, attribute);
        else if (kind == typeid(GMInputField))
            control = ToGMInputField(data, *field, callback, attribute);
        else if (kind == typeid(GMDropdownOptions))
            control = ToGMDropdownOptions(data, *field, callback, attribute);
        else
            engine::Debug::LogError("Field Attributes not found ::" + attribute.ToString());
        if (control) _created.emplace_back(control);
    }
}

// Finds the field's callback, runs it if callOnInit is set, and extends attribute.parameters with
// the result of validateMethod. The callback is returned even when one of these calls throws, so
// the control still gets it; a callback that throws here also means the validate method is not
// run.
const GMMethodInfo* GMPanelBuilder::GetMethodBindForField(GMMemberHost& data,
                                                          const GMMemberTable& dataMembers,
                                                          const GMFieldInfo& field,
                                                          GMFieldAttributes& attribute) {
    const std::string& name = attribute.callbackMethod.empty() ? field.name : attribute.callbackMethod;
    // Private methods are found too, as the lookup ignores isPublic. Null just means that changes
    // trigger no callback.
    const GMMethodInfo* callback = dataMembers.FindMethod(name);
    try {
        if (callback && attribute.callOnInit) callback->Invoke(data);
        if (attribute.validateMethod.empty()) return callback;
        const GMMethodInfo* validate = dataMembers.FindMethod(attribute.validateMethod);
        if (!validate) return callback;
        const engine::Payload result = validate->Invoke(data);
        if (result.empty()) return callback;
        // With no declared parameters the list starts with one empty payload: a result of "a" and
        // "b" gives three entries, the first empty. With "x" declared, the same result gives "x",
        // "a", "b".
        if (!attribute.parameters) attribute.parameters.emplace(1);
        if (result.Is<GMSequence>()) {
            for (const engine::Payload& element : *result.Get<GMSequence>())
                attribute.parameters->push_back(element);
        } else {
            attribute.parameters->push_back(result);
        }
    } catch (const std::exception& error) {
        engine::Debug::LogError("DevDeck2 :: " + field.name + " : " + error.what());
    }
    return callback;
}

engine::Behaviour* GMPanelBuilder::ToToggle(const std::shared_ptr<GMMemberHost>& data,
                                            const GMFieldInfo& field, const GMMethodInfo* callback,
                                            const GMFieldAttributes& attribute) {
    // Checked before Instantiate, so a field of the wrong type leaves no object behind in the
    // container.
    if (!field.type->isBool()) {
        engine::Debug::LogError("Field type name : " + field.name + " must be boolean");
        return nullptr;
    }
    const std::string label = attribute.LableName(field.name);
    auto* toggle = Instantiate<ToggleActionable>(label);
    if (!toggle) {
        engine::Debug::LogError("DevDeck2 :: not found prefab by : " + attribute.label);
        return nullptr;
    }
    // Takes the shared pointer to the data rather than a plain reference, along with the callback,
    // which may be null.
    toggle->Binding(label, data, field, callback, attribute.parameters);
    return toggle;
}

// Has no type check of its own, unlike the toggle and the drop-down.
engine::Behaviour* GMPanelBuilder::ToGMInputField(const std::shared_ptr<GMMemberHost>& data,
                                                  const GMFieldInfo& field, const GMMethodInfo* callback,
                                                  const GMFieldAttributes& attribute) {
    const std::string label = attribute.LableName(field.name);
    auto* input = Instantiate<InputFieldActionable>(label);
    if (!input) {
        engine::Debug::LogError("DevDeck2 :: not found prefab by : " + attribute.label);
        return nullptr;
    }
    input->Binding(label, data, field, callback, attribute.parameters);
    return input;
}

engine::Behaviour* GMPanelBuilder::ToGMDropdownOptions(const std::shared_ptr<GMMemberHost>& data,
                                                       const GMFieldInfo& field, const GMMethodInfo* callback,
                                                       const GMFieldAttributes& attribute) {
    if (!field.type->isString() && !field.type->isNumeric()) {
        engine::Debug::LogError("Field type name : " + field.name + " must be string or number");
        return nullptr;
    }
    const std::string label = attribute.LableName(field.name);
    auto* dropdown = Instantiate<DropdownOptionsActionable>(label);
    if (!dropdown) {
        engine::Debug::LogError("DevDeck2 :: not found prefab by : " + attribute.label);
        return nullptr;
    }
    dropdown->Binding(label, data, field, callback, attribute.parameters);
    return dropdown;
}

// Destroys the controls' whole objects, not just the components, and empties the list. Null
// references are skipped.
void GMPanelBuilder::Clear(Controls& created) {
    for (const engine::Ref<engine::Behaviour>& control : created)
        if (control) engine::Object::Destroy(control->gameObject());
    // Reset whichever list was passed, so the next command method creates a fresh control instead
    // of binding to one from the cleared panel.
    GMCommandActionable::GMCommandParent = nullptr;
    created.clear();
}

}  // namespace Toolkit::DevDeck2
