#pragma once

#include <cstdint>
#include <vector>

#include "platform/Async/Task.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Events/Event.h"
#include "platform/UI/Toggle.h"

namespace Sorvane::UI {

// A row of tab toggles, each showing one page. A tab cannot be switched off by tapping it; tapping
// another one selects it. Overrides may animate the switch through ManuallySwitchTab.
class TabControl : public engine::Behaviour {
public:
    int32_t CurrentIndex = -1;

    engine::Event<int32_t> OnBeforeTabSwitched;
    engine::Event<int32_t> OnTabSwitched;
    engine::Event<int32_t> OnSelectSameTab;
    // Raised after OnTabSwitched, for listeners wired up with the scene.
    engine::Event<int32_t> OnChangeTab;

    // Settings.
    const std::vector<engine::Ref<engine::ui::Toggle>>& tabs() const { return _tabs; }
    void SetTabs(std::vector<engine::Ref<engine::ui::Toggle>> tabs) { _tabs = std::move(tabs); }
    const std::vector<engine::Ref<engine::GameObject>>& Pages() const { return _pages; }
    void SetPages(std::vector<engine::Ref<engine::GameObject>> pages) { _pages = std::move(pages); }
    int32_t defaultIndex() const { return _defaultIndex; }
    void SetDefaultIndex(int32_t index) { _defaultIndex = index; }
    float distance() const { return _distance; }
    void SetDistance(float distance) { _distance = distance; }
    float animationDuration() const { return _animationDuration; }
    void SetAnimationDuration(float seconds) { _animationDuration = seconds; }

    engine::Task<void> Select(int32_t index);

    // Slide-and-fade animations for overrides of ManuallySwitchTab; bound to this control's lifetime.
    void MoveIn(engine::GameObject* page, bool fromLeft);
    void MoveOut(engine::GameObject* page, bool toLeft);

protected:
    void Start() override;
    void OnDestroy() override;

    virtual void SetInitialState(int32_t /*defaultIndex*/) {}
    virtual bool CanSwitchTab(int32_t /*index*/) { return true; }
    // True when the override switched the pages itself.
    virtual engine::Task<bool> ManuallySwitchTab(int32_t fromIndex, int32_t toIndex);

private:
    void OnTabValueChanged(int32_t index, bool isOn);
    void SetTabOn(int32_t index, bool on) const;
    void SetPageActive(int32_t index, bool active) const;
    void Fade(engine::GameObject* page, float fromAlpha, float toAlpha, float fromX, float toX);

    std::vector<engine::Ref<engine::ui::Toggle>> _tabs;
    std::vector<engine::Ref<engine::GameObject>> _pages;
    int32_t _defaultIndex = 0;
    float _distance = 100.0f;
    float _animationDuration = 0.5f;
};

}  // namespace Sorvane::UI
