#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"

namespace MatchFlow {

// The first-song tutorial overlay of the gameplay scene. The match reads whether its dim round is running
// to sort the tutorial's misses and first hits into the dim round or the song round.
class GameplayFTUE : public engine::Behaviour {
public:
    // The overlay of the current scene; null when the scene has none.
    static GameplayFTUE* Instance() { return _instance.get(); }

    bool IsActive() const { return _isActive; }
    // Shown, and its dim round not yet passed.
    bool IsInDimRound() const { return _isActive && !_hasDimRoundPassed; }

    // Opens the overlay; nothing when it is already shown.
    void Show() {
        if (_isActive) return;
        _isActive = true;
    }

    // Closes the overlay; nothing when it is not shown. The first close of a shown overlay passes its dim
    // round for good.
    void Hide() {
        if (!_isActive) return;
        _isActive = false;
        _hasDimRoundPassed = true;
    }

protected:
    // The overlay of the scene answers the match's dim-round query while it exists.
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<GameplayFTUE> _instance;

    bool _isActive = false;
    bool _hasDimRoundPassed = false;
};

}  // namespace MatchFlow
