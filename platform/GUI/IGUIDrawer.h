#pragma once

namespace engine {

// Something that draws with the immediate-mode GUI. Registered drawers are called once per GUI pass.
class IGUIDrawer {
public:
    virtual ~IGUIDrawer() = default;
    virtual void OnGUI() = 0;
};

}  // namespace engine
