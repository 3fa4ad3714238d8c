/*
 * Keeps one shared event, which GUIRecorder writes and OnGUI reads.
 */
#include "platform/GUI/GUIEvent.h"

namespace engine {

const GUIEvent& GUIEvent::current() {
    return mutableCurrent();
}

GUIEvent& GUIEvent::mutableCurrent() {
    static GUIEvent event;
    return event;
}

}  // namespace engine
