/*
 * Lets a new player pick a dancer and keeps four things in step with the pick: the cells' marks,
 * the equipped dancer in the profile, the chamber's model and the name and rarity labels. Setup
 * binds the offered dancers to the cells, and OnDancerSelected then updates all four at once. The
 * profile is the shared state: ShownDancer and PlayGame read the choice back from it instead of
 * keeping a copy. The chamber and the music follow the screen's own life, the first through enable
 * and disable, the second through show and hide.
 */
#include "screens/UI/Screens/FTUESelectCharacterScreen.h"

#include <utility>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "match_flow/Gameplay/GameFlowController.h"
#include "platform/Events/Delegate.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Progression/ProgressionSection.h"
#include "screens/Audio/BgmPlayer.h"
#include "screens/UI/Common/PlayerProfile.h"
#include "screens/UI/Common/ViewData.h"
#include "screens/UI/Screens/DancerView.h"
#include "screens/UI/Showcase/CharacterChamber.h"

namespace Screens {

namespace {

using GameSettings::GameEventTracking;

// Null when there is no profile or the profile has no progression section, so callers test the
// result.
ProgressionSection* PlayerProgression() {
    Profile* profile = PlayerProfile::Get();
    return profile ? profile->Progression.get() : nullptr;
}

std::string CurrentDancerId() {
    const ProgressionSection* progression = PlayerProgression();
    return progression ? progression->CurrentDancer : std::string();
}

}  // namespace

engine::Task<> FTUESelectCharacterScreen::Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) {
    _data = ViewData::As<Data>(detail);
    if (_data) {
        const std::string current = CurrentDancerId();
        // Stops at the shorter of the two lists: with three cells and two dancers, the third cell
        // is neither filled nor bound.
        for (size_t i = 0; i < _dancerViews.size() && i < _data->Dancers.size(); ++i) {
            DancerView* cell = _dancerViews[i].get();
            if (!cell) continue;
            const auto& dancer = _data->Dancers[i];
            cell->SetDancer(dancer);
            const bool equipped = dancer && dancer->Id == current;
            cell->SetIsEquipped(equipped);
            cell->SetIsSelected(equipped);
            // Never twice, however often the screen is set up.
            cell->OnSelected -=
                engine::Delegate<DancerView*>(this, &FTUESelectCharacterScreen::OnDancerSelected);
            cell->OnSelected +=
                engine::Delegate<DancerView*>(this, &FTUESelectCharacterScreen::OnDancerSelected);
        }
        if (const auto shown = ShownDancer()) ShowDancerInfo(*shown);
    }
    if (_playButton && !_playBound) {
        // Setup can run again on the same screen, and a second binding would start the tutorial
        // twice on one press. The flag keeps it to one without clearing other listeners.
        _playBound = true;
        _playButton->onClick += engine::Delegate<>(this, &FTUESelectCharacterScreen::PlayGame);
    }
    co_await KViewBaseView::Setup(std::move(detail));
}

// Null entries are skipped while matching, but the fallback returns the first entry as it is. The
// result can thus be null even for a non-empty list, and callers check it.
std::shared_ptr<const LiveContent::Dancer> FTUESelectCharacterScreen::ShownDancer() const {
    if (!_data || _data->Dancers.empty()) return nullptr;
    const std::string current = CurrentDancerId();
    for (const auto& dancer : _data->Dancers)
        if (dancer && dancer->Id == current) return dancer;
    return _data->Dancers.front();
}

void FTUESelectCharacterScreen::ShowDancerInfo(const LiveContent::Dancer& dancer) {
    if (_dancerName) _dancerName->setText(dancer.Name);
    if (!_rarityBadgeImage) return;
    // Rarity 1 maps to sprite 0 and rarity 3 to sprite 2. A rarity of 0 gives -1 and is rejected
    // before the cast to size_t, which would turn it into a huge index. Out of range, the badge
    // keeps its previous sprite although the name has already changed.
    const auto index = static_cast<int32_t>(dancer.Rarity) - 1;
    if (index < 0 || static_cast<size_t>(index) >= _rarityBadgeSpritesByRarity.size()) return;
    _rarityBadgeImage->setSprite(_rarityBadgeSpritesByRarity[static_cast<size_t>(index)]);
}

void FTUESelectCharacterScreen::OnEnable() {
    KViewBaseView::OnEnable();
    CharacterChamber* chamber = CharacterChamber::Instance();
    if (!chamber) return;
    chamber->Activate();
    // When the screen is enabled before Setup has stored data, ShownDancer is null and the chamber
    // is activated without a dancer being set.
    if (const auto shown = ShownDancer()) chamber->SetDancer(shown->Id);
}

void FTUESelectCharacterScreen::OnDisable() {
    if (CharacterChamber* chamber = CharacterChamber::Instance()) chamber->Deactivate();
    KViewBaseView::OnDisable();
}

void FTUESelectCharacterScreen::OnAfterShow() {
    KViewBaseView::OnAfterShow();
    // The event takes exactly two ids, so it is skipped with fewer than two dancers or a null
    // among the first two; the music starts either way.
    if (_data && _data->Dancers.size() >= 2 && _data->Dancers[0] && _data->Dancers[1])
        GameEventTracking::FTUEEvents::LogChooseDancerShow(_data->Dancers[0]->Id, _data->Dancers[1]->Id);
    if (_bgmPlayer) _bgmPlayer->Play();
}

void FTUESelectCharacterScreen::OnBeforeHide() {
    KViewBaseView::OnBeforeHide();
    if (!_bgmPlayer) return;
    _bgmPlayer->CancelFade();
    _bgmPlayer->Stop();
}

// Matches by id, so choosing one cell also clears the marks of the others, including cells without
// a dancer.
void FTUESelectCharacterScreen::MarkCells(const std::string& dancerId) {
    for (const auto& cell : _dancerViews) {
        if (!cell) continue;
        const bool chosen = cell->Dancer && cell->Dancer->Id == dancerId;
        cell->SetIsEquipped(chosen);
        cell->SetIsSelected(chosen);
    }
}

void FTUESelectCharacterScreen::OnDancerSelected(DancerView* cell) {
    if (!cell || !cell->Dancer) return;
    const LiveContent::Dancer& dancer = *cell->Dancer;
    MarkCells(dancer.Id);
    if (ProgressionSection* progression = PlayerProgression()) progression->EquipDancer(dancer);
    if (CharacterChamber* chamber = CharacterChamber::Instance()) chamber->SetDancer(dancer.Id);
    ShowDancerInfo(dancer);
    GameEventTracking::FTUEEvents::LogChooseDancerSwitch(dancer.Id);
}

void FTUESelectCharacterScreen::PlayGame() {
    GameEventTracking::FTUEEvents::LogChooseDancerConfirm(CurrentDancerId());
    if (_gameFlowController) _gameFlowController->StartTutorialGame().Forget();
}

}  // namespace Screens
