#pragma once

#include <optional>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Events/Event.h"
#include "platform/UI/Button.h"
#include "platform/UI/VisualState.h"
#include "profile/Config/SongDifficulty.h"

namespace Screens {

// One shuffle option of the song list: a random song of one difficulty, or of any. A view-only one shows
// the current random choice and takes no taps.
//
// States: _vsDifficulty 0 any difficulty, 1 + the difficulty otherwise; _vsSelected 0 not selected, 1
// selected.
class RandomSongView : public engine::Behaviour {
public:
    // Scene settings.
    bool ViewOnly = false;
    bool AllRandom = false;
    LiveContent::SongDifficulty Difficulty = LiveContent::SongDifficulty::Easy;
    engine::Ref<engine::ui::Button> _selectButton;
    engine::Ref<engine::ui::VisualState> _vsDifficulty;
    engine::Ref<engine::ui::VisualState> _vsSelected;

    engine::Event<RandomSongView*> OnSelected;

    bool IsSelected() const { return _isSelected; }
    // Switches the selected state only when the value changes.
    void SetIsSelected(bool selected);
    // Shows the difficulty's state; none for any difficulty.
    void SetupForView(std::optional<LiveContent::SongDifficulty> difficulty);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnSelectButtonClicked();

    bool _isSelected = false;
};

}  // namespace Screens
