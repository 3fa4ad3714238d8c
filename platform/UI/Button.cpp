/*
 * Gates onClick behind CanTap, so a refused tap reaches no listener.
 */
#include "platform/UI/Button.h"

namespace engine::ui {

bool Button::Click() {
    if (!CanTap()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace engine::ui
