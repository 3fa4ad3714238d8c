/*
 * Supplies a panel's defaults; a set back-key callback takes the key even when the handler would
 * not process it, and Awake keeps a clip player already assigned.
 */
#include "toolkit/com.toolkit.gui/GUIBase.h"

#include "toolkit/com.toolkit.gui/GUIHandlerBase.h"

namespace Toolkit::GUI {

bool GUIBase::Show(const GUIParameters& /*parameters*/) {
    return true;
}

void GUIBase::Hide(const GUIParameters& /*parameters*/) {}

void GUIBase::OnBackKeyAndroid() {
    if (onBackKeyAndroid) {
        onBackKeyAndroid();
        return;
    }
    if (handler && handler->processBackKey) handler->Hide({});
}

void GUIBase::Awake() {
    if (!animController) animController = GetComponent<engine::Animation>();
}

}  // namespace Toolkit::GUI
