/*
 * Keeps a row of toggles and their pages in step, with one tab current at a time. Start wires the
 * toggles and shows the default page without going through Select. After that a toggle's change
 * reaches Select, which moves CurrentIndex and the toggles at once but swaps the pages only after
 * ManuallySwitchTab has finished. Fade drives both slide animations.
 */
#include "profile/Sorvane/UI/TabControl.h"

#include "platform/Async/Waits.h"
#include "platform/Core/Transform.h"
#include "platform/Tween/Tweens.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/RectTransform.h"

namespace Sorvane::UI {
namespace {

void SetPageX(engine::GameObject& page, float x) {
    if (auto* rect = page.GetComponent<engine::RectTransform>()) {
        rect->setAnchoredPosition({x, 0.0f});
        return;
    }
    const engine::Vector3 position = page.transform()->localPosition();
    page.transform()->setLocalPosition({x, 0.0f, position.z});
}

}  // namespace

void TabControl::Start() {
    const auto tabCount = static_cast<int32_t>(_tabs.size());
    if (_defaultIndex < 0 || _defaultIndex >= tabCount) _defaultIndex = 0;
    for (int32_t i = 0; i < tabCount; ++i) {
        if (const auto& tab = _tabs[static_cast<size_t>(i)]) {
            // The index is captured by value, and this control is the owner by which OnDestroy
            // detaches the handlers.
            tab->onValueChanged += engine::Delegate<bool>::Owned(
                this, [this, i](bool isOn) { OnTabValueChanged(i, isOn); }, i);
        }
        if (i == _defaultIndex) OnBeforeTabSwitched(i);
        SetTabOn(i, i == _defaultIndex);
        SetPageActive(i, i == _defaultIndex);
    }
    CurrentIndex = _defaultIndex;
    SetInitialState(_defaultIndex);
}

void TabControl::OnDestroy() {
    for (const auto& tab : _tabs) {
        if (tab) tab->onValueChanged.RemoveAll(this);
    }
}

void TabControl::OnTabValueChanged(int32_t index, bool isOn) {
    // Tapping the current tab has just switched it off, so it is put back on; Select then finds
    // the index equal to CurrentIndex and raises only OnSelectSameTab.
    if (!isOn) SetTabOn(index, true);
    Select(index).Forget();
}

engine::Task<void> TabControl::Select(int32_t index) {
    if (index == CurrentIndex) {
        OnSelectSameTab(index);
        co_return;
    }
    if (!CanSwitchTab(index)) {
        // A tap has already switched the refused tab on, so that is undone; CurrentIndex and the
        // pages stay as they were.
        SetTabOn(index, false);
        co_return;
    }
    OnBeforeTabSwitched(index);
    int32_t old = CurrentIndex;
    CurrentIndex = index;
    // While CurrentIndex is still -1 the default stands in as the old tab. It can be the very tab
    // being selected, so switching off must come before switching on.
    if (old < 0) old = _defaultIndex;
    SetTabOn(old, false);
    SetTabOn(index, true);

    // The control may be destroyed during the wait, so this reference is tested before any member
    // is used again.
    const engine::Ref<TabControl> self(this);
    const bool handled = co_await ManuallySwitchTab(old, index);
    if (!self) co_return;
    if (!handled) {
        SetPageActive(old, false);
        SetPageActive(index, true);
    }
    OnTabSwitched(index);
    OnChangeTab(index);
}

engine::Task<bool> TabControl::ManuallySwitchTab(int32_t, int32_t) {
    co_await engine::NextFrame();
    co_return false;
}

void TabControl::SetTabOn(int32_t index, bool on) const {
    if (index < 0 || index >= static_cast<int32_t>(_tabs.size())) return;
    if (const auto& tab = _tabs[static_cast<size_t>(index)]) tab->SetIsOnWithoutNotify(on);
}

void TabControl::SetPageActive(int32_t index, bool active) const {
    if (index < 0 || index >= static_cast<int32_t>(_pages.size())) return;
    if (const auto& page = _pages[static_cast<size_t>(index)]) page->SetActive(active);
}

void TabControl::MoveIn(engine::GameObject* page, bool fromLeft) {
    Fade(page, 0.0f, 1.0f, fromLeft ? -_distance : _distance, 0.0f);
}

void TabControl::MoveOut(engine::GameObject* page, bool toLeft) {
    if (!engine::Object::IsAlive(page)) return;
    // The page leaves from its present transparency and x, so it does not jump at the start;
    // without a group it counts as fully opaque.
    const auto* group = page->GetComponent<engine::CanvasGroup>();
    const float alpha = group ? group->alpha() : 1.0f;
    float x = page->transform()->localPosition().x;
    if (const auto* rect = page->GetComponent<engine::RectTransform>()) x = rect->anchoredPosition().x;
    Fade(page, alpha, 0.0f, x, toLeft ? -_distance : _distance);
}

// A page without a transparency group gets one, so every page fades the same way.
void TabControl::Fade(engine::GameObject* page, float fromAlpha, float toAlpha, float fromX, float toX) {
    if (!engine::Object::IsAlive(page)) return;
    auto* group = page->GetComponent<engine::CanvasGroup>();
    if (!group) group = page->AddComponent<engine::CanvasGroup>();
    group->setAlpha(fromAlpha);
    SetPageX(*page, fromX);

    // The page can be destroyed before the control is, so each tween step tests its reference
    // first.
    const engine::Ref<engine::CanvasGroup> fading(group);
    const engine::Ref<engine::GameObject> moving(page);
    engine::Tweens::To(fromAlpha, toAlpha, _animationDuration,
                       [fading](float alpha) {
                           if (fading) fading->setAlpha(alpha);
                       })
        ->SetEase(engine::Ease::Linear)
        .SetLink(this);
    engine::Tweens::To(fromX, toX, _animationDuration,
                       [moving](float x) {
                           if (moving) SetPageX(*moving, x);
                       })
        ->SetEase(engine::Ease::Linear)
        .SetLink(this);
}

}  // namespace Sorvane::UI
