#pragma once

#include "platform/GUI/GUIStyle.h"

namespace engine {

// The styles controls use when none is given. Reached as GUI::skin().
class GUISkin {
public:
    GUIStyle box;
    GUIStyle label;
    GUIStyle button;

    // Box: padding 4, margin 4, centred text; label: padding 2/2/1/2, margin 4/4/2/2; button: padding
    // 6/6/3/3, margin 4/4/2/2, centred. Text is light grey; every font size is the default.
    static GUISkin Default();
};

}  // namespace engine
