#pragma once

#include <functional>
#include <string>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/VisualState.h"
#include "view_framework/UI/BadgeNotification/BadgeNotificationView.h"

namespace Screens {

// One cell of the profile popup's avatar or frame grid: locked, or selectable and equippable, with a red
// dot while the record is unseen. The kinds say where the picture comes from and what unlocks it.
class UserProfileGridItem : public engine::Behaviour {
public:
    using Handler = std::function<void(UserProfileGridItem*)>;

    // States "Locked", "Default", "Selected", "Used", "SelectUsed".
    engine::Ref<engine::ui::VisualState> _visualState2;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<Keltonar::Vantrel::BadgeNotificationView> _redDot;

    bool IsSelected() const { return _isSelected; }
    bool IsUsed() const { return _isUsed; }
    bool IsUnlocked() const { return _isUnlocked; }
    // The avatar or frame record's id.
    const std::string& RecordId() const { return _recordId; }

    // Sets the cell up for a record; the equip handler is kept for the popup, the cell never calls it.
    void Init(std::string recordId, bool isSelected, bool isUsed, Handler onSelect, Handler onEquipClick);
    void SetState();
    void SetSelected(bool selected) { _isSelected = selected; }
    void SetUsed(bool used) { _isUsed = used; }
    void OnUsed();
    void OnUnused();
    void OnUnselected();
    void OnClick();

protected:
    virtual void LoadPicture(const std::string& recordId) = 0;
    virtual bool IsRecordUnlocked(const std::string& recordId) const = 0;
    // "avatars/unseen/" or "frames/unseen/".
    virtual const char* BadgePathPrefix() const = 0;
    virtual const char* LockedMessage() const = 0;

private:
    std::string _recordId;
    Handler _onSelect;
    Handler _onEquipClick;
    bool _isSelected = false;
    bool _isUsed = false;
    bool _isUnlocked = false;
};

}  // namespace Screens
