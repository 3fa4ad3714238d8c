/*
 * Connects a text input to one field of the data object: it shows the field's current text, then
 * passes each finished edit to GMFieldChange. Failures are logged, both while binding and later
 * while editing.
 */
#include "toolkit/com.toolkit.devdeck/Builder/InputFieldActionable.h"

#include <exception>

#include "platform/Events/Delegate.h"
#include "platform/Log/Debug.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMFieldChange.h"

namespace Toolkit::DevDeck2 {

void InputFieldActionable::Binding(const std::string& label, std::shared_ptr<GMMemberHost> target,
                                   const GMFieldInfo& field, const GMMethodInfo* callback,
                                   const std::optional<std::vector<engine::Payload>>& /*parameters*/) {
    // Without an input field nothing is bound, and the label keeps its text.
    if (!inputField) return;
    try {
        auto data = std::dynamic_pointer_cast<GMDataCacher>(target);
        if (!data) {
            if (uiLable) uiLable->setText(GMFieldChange::kCastError);
            return;
        }
        if (uiLable) uiLable->setText(label);
        inputField->SetTextWithoutNotify(GMValueType::Text(field.get(*data)));
        // The handler shares ownership of the data object but holds field by reference and
        // callback by pointer, so both must outlive it.
        inputField->onEndEdit += engine::Delegate<const std::string&>::Owned(
            this, [data, &field, callback](const std::string& text) {
                // Edits arrive after Binding has returned, beyond the reach of its outer catch, so
                // the handler needs its own.
                try {
                    GMFieldChange::ApplyText(*data, field, callback, text);
                } catch (const std::exception& error) {
                    engine::Debug::LogError(std::string(GMFieldChange::kBindingError) + error.what());
                }
            });
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string(GMFieldChange::kBindingError) + error.what());
    }
}

}  // namespace Toolkit::DevDeck2
