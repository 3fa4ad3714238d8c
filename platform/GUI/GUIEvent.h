#pragma once

#include "platform/GUI/EventType.h"

namespace engine {

// The GUI pass under way, as OnGUI sees it. (engine::Event is the multicast event, hence the prefix.)
class GUIEvent {
public:
    EventType type = EventType::Ignore;

    // The event of the pass under way; Ignore outside a pass.
    static const GUIEvent& current();

private:
    friend class GUIRecorder;
    static GUIEvent& mutableCurrent();
};

}  // namespace engine
