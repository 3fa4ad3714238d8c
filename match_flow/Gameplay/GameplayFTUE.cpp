#include "match_flow/Gameplay/GameplayFTUE.h"

#include "match/Hooks/TutorialDimRoundHook.h"

namespace MatchFlow {

void GameplayFTUE::Awake() {
    _instance = this;
    Match::TutorialDimRoundHook::Install([] {
        const GameplayFTUE* overlay = Instance();
        return overlay && overlay->IsInDimRound();
    });
}

void GameplayFTUE::OnDestroy() {
    if (_instance.get() != this) return;
    _instance.reset();
    Match::TutorialDimRoundHook::Uninstall();
}

}  // namespace MatchFlow
