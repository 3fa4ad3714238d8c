/*
 * Connects a UI button to one method of a panel. Awake must have found the button before Binding
 * runs, since without it only the label is set. A click invokes the method with the arguments
 * captured at binding, and exceptions are logged instead of reaching the UI event.
 */
#include "toolkit/com.toolkit.devdeck/Builder/ButtonActionable.h"

#include <exception>

#include "platform/Core/GameObject.h"
#include "platform/Events/Delegate.h"
#include "platform/Log/Debug.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMMemberHost.h"

namespace Toolkit::DevDeck2 {

void ButtonActionable::Awake() {
    me = GetComponent<engine::ui::Button>();
}

void ButtonActionable::Binding(const std::string& label, engine::Behaviour* target,
                               const GMMethodInfo* method,
                               const std::optional<std::vector<engine::Payload>>& parameters) {
    if (uiLable) uiLable->setText(label);
    if (!me || !method) return;
    engine::Ref<engine::Behaviour> panel(target);
    std::vector<engine::Payload> arguments = parameters.value_or(std::vector<engine::Payload>{});
    // The arguments are copied into the handler but method is a raw pointer, so the method
    // description must outlive this button.
    me->onClick += engine::Delegate<>::Owned(this, [panel, method, arguments] {
        try {
            auto* host = dynamic_cast<GMMemberHost*>(panel.get());
            if (!host) throw std::runtime_error("Object reference not set to an instance of an object.");
            method->Invoke(*host, arguments);
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("Error Invoke : ") + error.what());
        }
    });
}

}  // namespace Toolkit::DevDeck2
