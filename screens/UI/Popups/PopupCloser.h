#pragma once

namespace Screens {

// How popups close themselves: through the shared close action of the tap-to-close areas, which start-up
// sets to hide the popup on top.
class PopupCloser final {
public:
    // Runs the shared close action when one is set.
    static void Close();
    // Hides the topmost popup of the "Popup" layer with its hide transition; nothing when none is shown.
    // The close action start-up installs.
    static void HideTopPopup();
};

}  // namespace Screens
