/*
 * Keeps the state of one grid cell and turns it into a named visual state, leaving picture, unlock
 * check and texts to the derived class. Init may be called again on the same cell. A click marks
 * only this cell; unmarking another is done from outside through OnUnselected.
 */
#include "screens/UI/Popups/UserProfileGridItem.h"

#include "view_framework/UI/ToastNotifications/ToastNotification.h"

namespace Screens {

void UserProfileGridItem::Init(std::string recordId, bool isSelected, bool isUsed, Handler onSelect,
                               Handler onEquipClick) {
    _recordId = std::move(recordId);
    LoadPicture(_recordId);
    _onSelect = std::move(onSelect);
    _onEquipClick = std::move(onEquipClick);
    _isSelected = isSelected;
    _isUsed = isUsed;
    // Read before SetState, which depends on it, and kept until the next Init.
    _isUnlocked = IsRecordUnlocked(_recordId);
    SetState();
    if (_button) {
        // Without clearing, each further Init would add another OnClick call per tap.
        _button->onClick.Clear();
        _button->onClick += engine::Delegate<>(this, &UserProfileGridItem::OnClick);
    }
}

void UserProfileGridItem::SetState() {
    // A locked cell shows neither selection nor use.
    if (_recordId.empty() || !_isUnlocked) {
        if (_visualState2) _visualState2->SetState("Locked");
        return;
    }
    // Used and selected gives "SelectUsed", used alone "Used".
    const char* state =
        _isUsed ? (_isSelected ? "SelectUsed" : "Used") : (_isSelected ? "Selected" : "Default");
    if (_visualState2) _visualState2->SetState(state);
    if (_redDot) _redDot->SetPathPrefix(BadgePathPrefix() + _recordId);
}

void UserProfileGridItem::OnUsed() {
    _isUsed = true;
    SetState();
}

void UserProfileGridItem::OnUnused() {
    _isUsed = false;
    SetState();
}

void UserProfileGridItem::OnUnselected() {
    _isSelected = false;
    SetState();
}

void UserProfileGridItem::OnClick() {
    if (!_isUnlocked) {
        Keltonar::Vantrel::ToastNotification::Show(LockedMessage(), 1);
        return;
    }
    if (_isSelected) return;
    _isSelected = true;
    SetState();
    // A copy: the handler may set the cell up again.
    const Handler onSelect = _onSelect;
    if (onSelect) onSelect(this);
}

}  // namespace Screens
