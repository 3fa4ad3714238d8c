/*
 * SetupRow stores the index, lets the subclass fill the row and schedules the appear animation;
 * enabling the row asks for it too. Both go through RequestAppear, which keeps one pending tween,
 * and disabling or destroying the row kills that tween.
 */
#include "screens/UI/Popups/ResultRow.h"

#include <string>
#include <utility>

#include "platform/Core/GameObject.h"
#include "platform/Tween/Tweens.h"

namespace Screens {

void ResultRow::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void ResultRow::Hide(bool immediate) {
    if (immediate) {
        gameObject()->SetActive(false);
        return;
    }
    if (_animator) _animator->SetTrigger("Disappear");
}

void ResultRow::SetHighlight(bool isPlayer) {
    if (_playerHighlightVisualState) _playerHighlightVisualState->SetState(isPlayer ? "Player" : "None");
}

void ResultRow::SetupRow(const GameResultPopup::PlayerResultData* data, int32_t index) {
    _index = index;
    if (data) Fill(*data);
    // The row with index 4 appears 0.5 + 4 x 0.15 = 1.1 s after its setup. This first timer is not
    // kept in _delayedCallTween, so OnDisable does not cancel it.
    DelayedCall(SetupAppearDelay, [this] { RequestAppear(); });
}

void ResultRow::FillCommon(const GameResultPopup::PlayerResultData& data, std::string scoreText) {
    if (_rankVisualState) _rankVisualState->SetState(std::to_string(data.Rank));
    if (_playerNameText) _playerNameText->setText(data.PlayerName);
    if (_scoreText) _scoreText->setText(std::move(scoreText));
    if (_gradeRankVisualState) _gradeRankVisualState->SetState(data.GradeRank);
    SetHighlight(data.IsPlayer);
}

void ResultRow::OnEnable() {
    RequestAppear();
}

void ResultRow::OnDisable() {
    if (_delayedCallTween) _delayedCallTween->Kill();
}

void ResultRow::OnDestroy() {
    if (_delayedCallTween) _delayedCallTween->Kill();
    Behaviour::OnDestroy();
}

void ResultRow::RequestAppear() {
    // -1 means SetupRow has not run yet, as when the row is enabled before its setup.
    if (_index == -1) return;
    if (_delayedCallTween) _delayedCallTween->Kill();
    _delayedCallTween = DelayedCall(static_cast<float>(_index) * AppearStagger, [this] {
        if (_animator) _animator->SetTrigger("Appear");
    });
}

std::shared_ptr<engine::Tween> ResultRow::DelayedCall(float seconds, std::function<void()> call) {
    // The tweened values are thrown away; the tween serves as a timer whose completion makes the
    // call.
    auto tween = engine::Tweens::To(0, 1, seconds, [](float) {});
    tween->SetUpdate(true).SetLink(gameObject()).OnComplete(std::move(call));
    return tween;
}

}  // namespace Screens
