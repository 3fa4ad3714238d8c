/*
 * Fills a toggle from one bool field and then routes later value changes through
 * GMFieldChange::Apply to the same object. Standard exceptions from the setup or from a change are
 * logged instead of reaching the caller.
 */
#include "toolkit/com.toolkit.devdeck/Builder/ToggleActionable.h"

#include <exception>

#include "platform/Events/Delegate.h"
#include "platform/Log/Debug.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMFieldChange.h"

namespace Toolkit::DevDeck2 {

void ToggleActionable::Binding(const std::string& label, std::shared_ptr<GMMemberHost> target,
                               const GMFieldInfo& field, const GMMethodInfo* callback,
                               const std::optional<std::vector<engine::Payload>>& /*parameters*/) {
    if (!toggle) return;
    try {
        auto data = std::dynamic_pointer_cast<GMDataCacher>(target);
        if (!data) {
            if (uiLable) uiLable->setText(GMFieldChange::kCastError);
            return;
        }
        if (uiLable) uiLable->setText(label);
        // Set without notifying, so that showing the stored value does not run listeners already
        // on the toggle.
        toggle->SetIsOnWithoutNotify(field.get(*data).Get<bool>());
        // The handler shares ownership of data but holds field by reference and callback by
        // pointer, so both must outlive the subscription.
        toggle->onValueChanged += engine::Delegate<bool>::Owned(this, [data, &field, callback](bool isOn) {
            try {
                GMFieldChange::Apply(*data, field, callback, isOn);
            } catch (const std::exception& error) {
                engine::Debug::LogError(std::string(GMFieldChange::kBindingError) + error.what());
            }
        });
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string(GMFieldChange::kBindingError) + error.what());
    }
}

}  // namespace Toolkit::DevDeck2
