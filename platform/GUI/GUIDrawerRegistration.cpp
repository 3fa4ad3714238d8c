/*
 * Ties a drawer's GUI registration to an object's lifetime: construction adds it, and destruction
 * or Reset removes it.
 */
#include "platform/GUI/GUIDrawerRegistration.h"

#include <utility>

#include "platform/GUI/GUI.h"

namespace engine {

GUIDrawerRegistration::GUIDrawerRegistration(IGUIDrawer* drawer, Behaviour* owner) : _drawer(drawer) {
    GUI::AddDrawer(drawer, owner);
}

GUIDrawerRegistration::~GUIDrawerRegistration() {
    Reset();
}

// The source is left null, so its destructor does not unregister the moved drawer.
GUIDrawerRegistration::GUIDrawerRegistration(GUIDrawerRegistration&& other) noexcept
    : _drawer(std::exchange(other._drawer, nullptr)) {}

GUIDrawerRegistration& GUIDrawerRegistration::operator=(GUIDrawerRegistration&& other) noexcept {
    if (this != &other) {
        // The drawer held so far must be unregistered before its pointer is overwritten.
        Reset();
        _drawer = std::exchange(other._drawer, nullptr);
    }
    return *this;
}

void GUIDrawerRegistration::Reset() {
    if (!_drawer) return;
    GUI::RemoveDrawer(_drawer);
    _drawer = nullptr;
}

}  // namespace engine
