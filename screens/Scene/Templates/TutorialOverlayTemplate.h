#pragma once

#include "screens/UI/Tutorial/TutorialOverlay.h"

namespace Screens {

// The overlay's own root canvas "TutorialOverlay", drawn over everything, with "Content": "DimLayer",
// the hole "FocusArea" (its button "FocusButton" fills it), "ActivateArea", "ActivateEffect",
// "UnmaskedObject", the bubble "NpcMessage" (its text "Text") and the hint "TapToContinue".
class TutorialOverlayTemplate final {
public:
    static TutorialOverlay* Build();
};

}  // namespace Screens
