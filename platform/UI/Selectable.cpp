/*
 * Works out a control's visual state on demand from its pointer flags, its interactable switch and
 * one selection shared by all controls. Pressing selects the control first and then marks it as
 * held. Disabling, destroying or switching off a control gives up the selection, but only if that
 * control holds it.
 */
#include "platform/UI/Selectable.h"

#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/GraphicRaycaster.h"

namespace engine::ui {

namespace {

Ref<Selectable>& Selection() {
    static Ref<Selectable> selected;
    return selected;
}

}  // namespace

void Selectable::setInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable && isSelected()) Deselect();
}

bool Selectable::IsInteractable() const {
    return _interactable && gameObject() && CanvasGroup::InteractableAt(*gameObject());
}

bool Selectable::IsRaycastReachable() const {
    if (!isActiveAndEnabled() || !CanvasGroup::BlocksRaycastsAt(*gameObject())) return false;
    const auto* raycaster = GetComponentInParent<GraphicRaycaster>(true);
    return !raycaster || raycaster->isActiveAndEnabled();
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order matters because several conditions can hold at once: a control being pressed is
    // normally selected and under the pointer too, and must show as Pressed.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (isSelected()) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerEnter() {
    _pointerInside = true;
}

void Selectable::OnPointerExit() {
    _pointerInside = false;
}

void Selectable::OnPointerDown() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Select();
    _pointerDown = true;
}

void Selectable::OnPointerUp() {
    // Cleared without asking IsInteractable, so a control switched off while held does not come
    // back as Pressed.
    _pointerDown = false;
}

void Selectable::Select() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    Selection() = this;
}

bool Selectable::isSelected() const {
    return Selection().get() == this;
}

Selectable* Selectable::currentSelected() {
    return Selection().get();
}

void Selectable::Deselect() {
    if (isSelected()) Selection().reset();
}

void Selectable::OnDisable() {
    // No exit or up may arrive while disabled, so both flags are dropped here.
    _pointerInside = false;
    _pointerDown = false;
    Deselect();
}

void Selectable::OnDestroy() {
    Deselect();
}

}  // namespace engine::ui
