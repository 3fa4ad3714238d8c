#pragma once

#include "platform/GUI/IGUIDrawer.h"

namespace engine {

class Behaviour;

// Keeps a drawer registered with the GUI for as long as it lives.
class GUIDrawerRegistration {
public:
    GUIDrawerRegistration() = default;
    explicit GUIDrawerRegistration(IGUIDrawer* drawer, Behaviour* owner = nullptr);
    ~GUIDrawerRegistration();
    GUIDrawerRegistration(GUIDrawerRegistration&& other) noexcept;
    GUIDrawerRegistration& operator=(GUIDrawerRegistration&& other) noexcept;
    GUIDrawerRegistration(const GUIDrawerRegistration&) = delete;
    GUIDrawerRegistration& operator=(const GUIDrawerRegistration&) = delete;

    void Reset();
    bool registered() const { return _drawer != nullptr; }

private:
    IGUIDrawer* _drawer = nullptr;
};

}  // namespace engine
