#include "match_flow/Gameplay/GameUI.h"

#include <utility>

#include "platform/Core/GameObject.h"
#include "platform/Events/Delegate.h"

namespace MatchFlow {

void GameUI::Awake() {
    RhythmBehaviour::Awake();
    if (_skipButton) _skipButton->onClick += engine::Delegate<>(this, &GameUI::OnSkipButtonClicked);
}

void GameUI::OnDestroy() {
    if (_skipButton) _skipButton->onClick -= engine::Delegate<>(this, &GameUI::OnSkipButtonClicked);
    RhythmBehaviour::OnDestroy();
}

void GameUI::ShowSkipButton(std::function<void()> onSkipToResult) {
    if (_skipButton) _skipButton->gameObject()->SetActive(true);
    _onSkipToResult = std::move(onSkipToResult);
}

void GameUI::HideSkipButton() {
    if (_skipButton) _skipButton->gameObject()->SetActive(false);
    _onSkipToResult = nullptr;
}

void GameUI::OnSkipButtonClicked() {
    if (_skipButton) _skipButton->gameObject()->SetActive(false);
    const auto action = std::exchange(_onSkipToResult, nullptr);
    if (action) action();
}

}  // namespace MatchFlow
