/*
 * Shifts a button's content and plays a sound on press, then puts the content back on release,
 * both relative to the position stored in Awake.
 */
#include "screens/UI/Common/ButtonContentReactive.h"

#include "match_flow/Gameplay/SFXPlayer.h"
#include "platform/Core/GameObject.h"

namespace Screens {

void ButtonContentReactive::Awake() {
    _button = gameObject()->GetComponent<engine::ui::Button>();
    if (_content) _orgPos = _content->anchoredPosition();
}

void ButtonContentReactive::OnPointerDown(engine::PointerEventData&) {
    if (_button && !_button->interactable()) return;
    // Counted from the stored position, so repeated presses do not add up.
    if (_content) _content->setAnchoredPosition({_orgPos.x, _orgPos.y + _offsetY});
    if (_customButtonSound) {
        MatchFlow::SFXPlayer::PlayButtonSound(_customButtonSound);
    } else {
        MatchFlow::SFXPlayer::PlayDefaultButtonSound();
    }
}

void ButtonContentReactive::OnPointerUp(engine::PointerEventData&) {
    // Does not check interactable, so the content returns even if the button was disabled during
    // the press.
    if (_content) _content->setAnchoredPosition(_orgPos);
}

}  // namespace Screens
