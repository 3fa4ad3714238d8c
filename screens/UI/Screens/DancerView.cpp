/*
 * Shows one dancer and keeps the cell's state in step with ownership and equipping. SetDancer
 * fills the cell, its owner drives the selected and equipped flags, and a static profile event
 * unlocks it while it is enabled. A tap doesn't change the cell itself; selection comes back
 * through SetIsSelected.
 */
#include "screens/UI/Screens/DancerView.h"

#include "match_flow/Gameplay/SFXPlayer.h"
#include "profile/Profile/Progression/ProgressionSection.h"
#include "screens/UI/Common/PlayerProfile.h"
#include "screens/UI/Common/RaritySprites.h"

namespace Screens {

namespace {

// Without a profile every dancer counts as locked.
bool IsUnlocked(const LiveContent::Dancer& dancer) {
    const Profile* profile = PlayerProfile::Get();
    return profile && profile->Progression->IsDancerUnlocked(dancer.Id);
}

}  // namespace

void DancerView::Awake() {
    if (_button) _button->onClick += engine::Delegate<>(this, &DancerView::OnClick);
    // The flag may have been set before Awake, and SetIsSelected skips unchanged values, so the
    // mark is aligned here.
    if (_selectedMark) _selectedMark->SetActive(_selected);
}

void DancerView::OnEnable() {
    ProgressionSection::OnDancerUnlocked +=
        engine::Delegate<const std::string&>(this, &DancerView::OnDancerUnlocked);
}

void DancerView::OnDisable() {
    ProgressionSection::OnDancerUnlocked -=
        engine::Delegate<const std::string&>(this, &DancerView::OnDancerUnlocked);
}

void DancerView::SetDancer(std::shared_ptr<const LiveContent::Dancer> dancer) {
    Dancer = std::move(dancer);
    if (!Dancer) return;
    if (_dancerHub) _dancerHub->LoadImage(Dancer, _imageRequest.For(_image.get()));
    if (_vsRarity) _vsRarity->setStateIndex(RaritySprites::IndexOf(Dancer->Rarity));
    ShowOwnership();
    if (_redDot) _redDot->SetPathPrefix("dancers/unseen/" + Dancer->Id);
}

void DancerView::ShowOwnership() {
    if (!Dancer || !_vs) return;
    if (IsUnlocked(*Dancer)) {
        _vs->SetState(UnlockedState);
        return;
    }
    _vs->SetState(LockedState);
    // The price is filled only for a locked dancer.
    if (_unlockCost) _unlockCost->Setup(Dancer->UnlockCost(), true);
}

void DancerView::SetIsSelected(bool selected) {
    if (_selected == selected) return;
    _selected = selected;
    if (_selectedMark) _selectedMark->SetActive(selected);
}

void DancerView::SetIsEquipped(bool equipped) {
    if (_equipped == equipped) return;
    _equipped = equipped;
    // Equipped takes precedence over ownership; once it ends, the profile decides the state again.
    if (equipped && _vs) {
        _vs->SetState(EquippedState);
        return;
    }
    ShowOwnership();
}

void DancerView::OnClick() {
    MatchFlow::SFXPlayer::PlayDancerSelectedSound();
    OnSelected.Invoke(this);
}

// Each enabled cell hears every unlock, hence the id check.
void DancerView::OnDancerUnlocked(const std::string& dancerId) {
    if (Dancer && Dancer->Id == dancerId && _vs) _vs->SetState(UnlockedState);
}

}  // namespace Screens
