/*
 * Holds the widget's size and spreads changes to its targets and listeners. The setters drop
 * changes too small to matter, store the rest and call Refresh, which a derived widget may
 * override to add its own steps. Targets are resized before listeners are told, so a listener
 * finds them already up to date.
 */
#include "tile_mesh/Widget2D/Widget2D.h"

#include <algorithm>

#include "platform/Math/Mathf.h"
#include "tile_mesh/Widget2D/ISizeListener.h"
#include "tile_mesh/Widget2D/WidgetHandler.h"

namespace TileMesh {

void Widget2D::setSize(engine::Vector2 value) {
    const engine::Vector2 d = value - _size.size();
    // Differences shorter than 0.00001 do not trigger a refresh.
    if (d.x * d.x + d.y * d.y < 1e-10f) return;
    _size.SetSize(value);
    Refresh();
}

void Widget2D::setWidth(float value) {
    if (engine::Mathf::Approximately(value, width())) return;
    _size.SetSize({value, height()});
    Refresh();
}

void Widget2D::setHeight(float value) {
    if (engine::Mathf::Approximately(value, height())) return;
    _size.SetSize({width(), value});
    Refresh();
}

void Widget2D::Refresh() {
    ApplySizeToComponents();
    NotifyListeners();
}

void Widget2D::ApplySizeToComponents() {
    if (targets.empty()) return;
    WidgetHandler::SetSize(targets, _size);
}

void Widget2D::NotifyListeners() {
    // By index: a listener may add or remove listeners while it is told.
    for (size_t i = listeners.size(); i-- > 0;) {
        // If the listener at index 2 of three removes two entries, index 1 no longer exists and is
        // skipped, and the pass goes on at 0. Listeners appended meanwhile lie behind the index
        // and wait for the next pass.
        if (i >= listeners.size()) continue;
        auto* listener = dynamic_cast<ISizeListener*>(listeners[i].get());
        if (listener) listener->OnResize(size());
    }
}

bool Widget2D::AddListener(engine::Component* component) {
    if (!engine::Object::IsAlive(component)) return false;
    // Adding a listener twice succeeds without a second entry, so it is not told twice per change.
    if (ContainsListener(component)) return true;
    // Components that do not implement ISizeListener are refused, since they could not be told
    // anything.
    if (!dynamic_cast<ISizeListener*>(component)) return false;
    listeners.emplace_back(component);
    return true;
}

bool Widget2D::RemoveListener(engine::Component* component) {
    if (!component || listeners.empty()) return false;
    const auto found = std::find_if(listeners.begin(), listeners.end(),
                                    [component](const auto& ref) { return ref == component; });
    if (found == listeners.end()) return false;
    listeners.erase(found);
    return true;
}

bool Widget2D::ContainsListener(const engine::Component* component) const {
    if (!component) return false;
    return std::any_of(listeners.begin(), listeners.end(),
                       [component](const auto& ref) { return ref.get() == component; });
}

}  // namespace TileMesh
