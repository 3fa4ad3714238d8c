#pragma once

#include "platform/Core/Behaviour.h"

namespace engine::ui {

// A control that takes taps. It is interactable when its own switch and every canvas group above it allow
// it; its visual state follows the simulated pointer and the current selection.
class Selectable : public Behaviour {
public:
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable);
    // The own switch folded with the canvas groups above.
    bool IsInteractable() const;
    // A tap can land here: the control is active and enabled, no canvas group above stops raycasts and
    // the nearest raycaster above, when there is one, is enabled.
    bool IsRaycastReachable() const;

    SelectionState currentSelectionState() const;
    int visualStateIndex() const { return static_cast<int>(currentSelectionState()); }

    // Simulated pointer. Down and up are ignored while the control is not interactable.
    void OnPointerEnter();
    void OnPointerExit();
    void OnPointerDown();
    void OnPointerUp();
    // Makes this the one selected control.
    void Select();
    bool isSelected() const;
    static Selectable* currentSelected();

protected:
    Selectable() = default;

    void OnDisable() override;
    void OnDestroy() override;
    // True when a tap may act: interactable and reachable.
    bool CanTap() const { return IsInteractable() && IsRaycastReachable(); }

private:
    void Deselect();

    bool _interactable = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
};

}  // namespace engine::ui
