#pragma once

#include <functional>

#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

namespace MatchFlow {

// The heads-up display of a match. It holds the outro's skip button: shown by the game state manager with
// the action that skips to the result, hidden when pressed or when the outro ends without a skip.
class GameUI final : public Rhythm::RhythmBehaviour {
public:
    explicit GameUI(std::shared_ptr<Rhythm::RhythmContext> context = nullptr)
        : Rhythm::RhythmBehaviour(std::move(context)) {}

    // Scene data; may be missing.
    engine::Ref<engine::ui::Button> _skipButton;

    void ShowSkipButton(std::function<void()> onSkipToResult);
    void HideSkipButton();
    // Hides the button, then runs the stored action (once: the hidden button takes no second press).
    void OnSkipButtonClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void()> _onSkipToResult;
};

}  // namespace MatchFlow
