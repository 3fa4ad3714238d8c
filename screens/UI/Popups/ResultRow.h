#pragma once

#include <cstdint>
#include <functional>

#include <memory>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Tween/Tween.h"
#include "platform/UI/Animator.h"
#include "platform/UI/Text.h"
#include "platform/UI/VisualState.h"
#include "screens/UI/Popups/GameResultPopup.h"

namespace Screens {

// What the result popup's two kinds of row share: rank, grade and player highlight, name and score, and
// the staggered "Appear" that each row plays index x 0.15 s after it is asked, on unscaled time.
class ResultRow : public engine::Behaviour {
public:
    static constexpr float AppearStagger = 0.15f;
    static constexpr float SetupAppearDelay = 0.5f;

    // Scene data; each may be missing.
    engine::Ref<engine::ui::VisualState> _rankVisualState;
    engine::Ref<engine::ui::VisualState> _gradeRankVisualState;
    engine::Ref<engine::ui::VisualState> _playerHighlightVisualState;
    engine::Ref<engine::ui::Text> _playerNameText;
    engine::Ref<engine::ui::Text> _scoreText;
    // Triggers "Appear" and "Disappear".
    engine::Ref<engine::Animator> _animator;

    int32_t index() const { return _index; }

    void SetActive(bool active);
    // Immediate deactivates the row; otherwise it plays "Disappear".
    void Hide(bool immediate);
    void SetHighlight(bool isPlayer);

protected:
    // Stores the index, fills the row and asks for the appear animation 0.5 s later.
    void SetupRow(const GameResultPopup::PlayerResultData* data, int32_t index);
    // Rank, name, grade and highlight, and the score through scoreText.
    void FillCommon(const GameResultPopup::PlayerResultData& data, std::string scoreText);
    virtual void Fill(const GameResultPopup::PlayerResultData& data) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Replaces a pending appear with a new one, index x 0.15 s from now; nothing before the row has an index.
    void RequestAppear();
    // A call after that many unscaled seconds, whether the row is shown or not; gone with the row.
    std::shared_ptr<engine::Tween> DelayedCall(float seconds, std::function<void()> call);

    int32_t _index = -1;
    std::shared_ptr<engine::Tween> _delayedCallTween;
};

}  // namespace Screens
