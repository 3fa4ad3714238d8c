/*
 * Fills a drop-down with text options and ties it to one field of a data object. Binding shows the
 * field's current value first and subscribes afterwards; each later choice goes through
 * GMFieldChange::ApplyText with the chosen text. The options vector and the drop-down must keep
 * the same order, because the handler receives only an index.
 */
#include "toolkit/com.toolkit.devdeck/Builder/DropdownOptionsActionable.h"

#include <algorithm>
#include <exception>

#include "platform/Events/Delegate.h"
#include "platform/Log/Debug.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMFieldChange.h"

namespace Toolkit::DevDeck2 {

void DropdownOptionsActionable::Binding(const std::string& label, std::shared_ptr<GMMemberHost> target,
                                        const GMFieldInfo& field, const GMMethodInfo* callback,
                                        const std::optional<std::vector<engine::Payload>>& parameters) {
    if (!dropdown) return;
    try {
        auto data = std::dynamic_pointer_cast<GMDataCacher>(target);
        if (!data) {
            if (uiLable) uiLable->setText(GMFieldChange::kCastError);
            return;
        }
        if (uiLable) uiLable->setText(label);
        options.clear();
        // Empty parameters are dropped before either list is filled, so the indexes of both still
        // match.
        if (parameters)
            for (const engine::Payload& parameter : *parameters)
                if (!parameter.empty()) options.push_back(GMValueType::Text(parameter));
        dropdown->ClearOptions();
        dropdown->AddOptions(options);
        const std::string current = GMValueType::Text(field.get(*data));
        const auto found = std::find(options.begin(), options.end(), current);
        // A field value that matches no option selects -1. Setting it without notification keeps
        // the binding from counting as a user's choice.
        dropdown->SetValueWithoutNotify(
            found == options.end() ? -1 : static_cast<int32_t>(found - options.begin()));
        dropdown->onValueChanged +=
            engine::Delegate<int32_t>::Owned(this, [this, data, &field, callback](int32_t index) {
                if (index < 0 || index >= static_cast<int32_t>(options.size())) return;
                try {
                    GMFieldChange::ApplyText(*data, field, callback, options[static_cast<size_t>(index)]);
                } catch (const std::exception& error) {
                    engine::Debug::LogError(std::string(GMFieldChange::kBindingError) + error.what());
                }
            });
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string(GMFieldChange::kBindingError) + error.what());
    }
}

}  // namespace Toolkit::DevDeck2
