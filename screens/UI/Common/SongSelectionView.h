#pragma once

#include <memory>
#include <optional>
#include <string>

#include "match_flow/Gameplay/GameFlowController.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Events/Event.h"
#include "platform/UI/Button.h"
#include "platform/UI/Text.h"
#include "platform/UI/VisualState.h"
#include "profile/Config/Song.h"

namespace Screens {

// The home page's widget showing what the play button will start; tapping it opens the song list.
//
// States: _vs 0 one song, 1 random of any difficulty, 2 + the difficulty for random of one difficulty;
// _vsBackground 0 any difficulty, 1 + the difficulty (of the song, for one song).
class SongSelectionView : public engine::Behaviour {
public:
    // Scene settings.
    engine::Ref<engine::ui::Text> _primaryText;
    engine::Ref<engine::ui::Text> _secondaryText;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::VisualState> _vs;
    engine::Ref<engine::ui::VisualState> _vsBackground;
    std::shared_ptr<MatchFlow::GameFlowController> _gameFlowController;

    // Raised when the widget is tapped.
    engine::Event<> OnSelect;

    // "Easy Difficulty", "Normal Difficulty", "Hard Difficulty"; "All Difficulty" for none or another value.
    static std::string DifficultyText(std::optional<LiveContent::SongDifficulty> difficulty);
    // "random_" and the difficulty's display name in lower case, as analytics names the choice.
    static std::string RandomOfDifficulty(LiveContent::SongDifficulty difficulty);

    // Redraws the widget from the current selection and logs the home screen's view of it.
    void RefreshSelection();
    static void LogHomeScreenView(const MatchFlow::GameFlowController::SongSelection& selection,
                                  const std::shared_ptr<const LiveContent::Song>& song);

protected:
    void Awake() override;

private:
    void ShowRandom(std::optional<LiveContent::SongDifficulty> difficulty);
    void SetTexts(const std::string& primary, const std::string& secondary);
};

}  // namespace Screens
