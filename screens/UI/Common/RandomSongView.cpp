/*
 * Draws a shuffle option from its scene settings whenever it is enabled, and turns a tap on its
 * button into OnSelected. The tap does not select it here: that is left to SetIsSelected.
 */
#include "screens/UI/Common/RandomSongView.h"

namespace Screens {

void RandomSongView::Awake() {
    if (_selectButton)
        _selectButton->onClick += engine::Delegate<>(this, &RandomSongView::OnSelectButtonClicked);
}

void RandomSongView::OnEnable() {
    // AllRandom wins over Difficulty, which is then ignored.
    SetupForView(AllRandom ? std::nullopt : std::optional(Difficulty));
}

void RandomSongView::SetIsSelected(bool selected) {
    if (selected == _isSelected) return;
    _isSelected = selected;
    if (_vsSelected) _vsSelected->setStateIndex(selected ? 1 : 0);
}

void RandomSongView::SetupForView(std::optional<LiveContent::SongDifficulty> difficulty) {
    if (_vsDifficulty) _vsDifficulty->setStateIndex(difficulty ? static_cast<int>(*difficulty) + 1 : 0);
}

void RandomSongView::OnSelectButtonClicked() {
    if (ViewOnly) return;
    OnSelected(this);
}

}  // namespace Screens
