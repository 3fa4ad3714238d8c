/*
 * Drives a tab control through start, selection, tapping, refusal and sliding, and checks its
 * toggles, pages and events. Make builds a control with three toggles and three pages and hooks
 * four of its events to vectors in the fixture. The control goes to its default tab during the
 * first Step after that, and ClearEvents then drops what starting raised. With the plain control a
 * switch stays half done until the next Step.
 */
#include "profile/Sorvane/UI/TabControl.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/RectTransform.h"
#include "platform/tests/support/EngineTest.h"

namespace Sorvane::UI {
namespace {

constexpr int kTabs = 3;

// Switches pages itself with the slide animations, and refuses tab 2 when asked to.
class SlidingTabs : public TabControl {
public:
    bool refuseTwo = false;

protected:
    // Asked before a switch begins: with refuseTwo set, index 2 is turned down and no switch event
    // is raised for it.
    bool CanSwitchTab(int32_t index) override { return !(refuseTwo && index == 2); }
    engine::Task<bool> ManuallySwitchTab(int32_t fromIndex, int32_t toIndex) override {
        engine::GameObject* to = Pages()[static_cast<size_t>(toIndex)].get();
        to->SetActive(true);
        // Going to a higher index, as from 0 to 1, passes true here and false to MoveIn: the old
        // page ends at x -100 and the new one starts at 100. Going back flips both flags.
        MoveOut(Pages()[static_cast<size_t>(fromIndex)].get(), toIndex > fromIndex);
        MoveIn(to, toIndex < fromIndex);
        co_return true;
    }
};

class TabControlTest : public engine::testing::EngineTest {
protected:
    // The handlers are attached before any Step, so the fixture also hears what the control raises
    // on starting. With active false the object is switched off before the component is added,
    // which lets a test call Select before the control has started.
    template <typename Control = TabControl>
    Control* Make(int32_t defaultIndex, bool active = true) {
        auto* object = engine::GameObject::Create("Tabs");
        object->SetActive(active);
        auto* control = object->AddComponent<Control>();
        std::vector<engine::Ref<engine::ui::Toggle>> tabs;
        std::vector<engine::Ref<engine::GameObject>> pages;
        for (int i = 0; i < kTabs; ++i) {
            tabs.emplace_back(
                engine::GameObject::Create("Tab", object->transform())->AddComponent<engine::ui::Toggle>());
            auto* page = engine::GameObject::Create("Page", object->transform());
            page->AddComponent<engine::RectTransform>();
            pages.emplace_back(page);
        }
        control->SetTabs(std::move(tabs));
        control->SetPages(std::move(pages));
        control->SetDefaultIndex(defaultIndex);
        // Each handler captures the fixture, so all controls made in one test write to the same
        // four vectors.
        control->OnBeforeTabSwitched +=
            engine::Delegate<int32_t>::Owned(this, [this](int32_t i) { before.push_back(i); });
        control->OnTabSwitched +=
            engine::Delegate<int32_t>::Owned(this, [this](int32_t i) { switched.push_back(i); });
        control->OnSelectSameTab +=
            engine::Delegate<int32_t>::Owned(this, [this](int32_t i) { same.push_back(i); });
        control->OnChangeTab +=
            engine::Delegate<int32_t>::Owned(this, [this](int32_t i) { changed.push_back(i); });
        return control;
    }
    // Which tabs are on and which pages are active, as "on" flags per index.
    static void ExpectShowing(const TabControl& control, int32_t index) {
        for (int i = 0; i < kTabs; ++i) {
            EXPECT_EQ(control.tabs()[static_cast<size_t>(i)]->isOn(), i == index) << "tab " << i;
            EXPECT_EQ(control.Pages()[static_cast<size_t>(i)]->activeSelf(), i == index) << "page " << i;
        }
    }
    void ClearEvents() {
        before.clear();
        switched.clear();
        same.clear();
        changed.clear();
    }

    std::vector<int32_t> before, switched, same, changed;
};

TEST_F(TabControlTest, StartsOnTheDefaultTabOrTheFirst) {
    // An index outside 0 to 2 falls back to the first tab: 3 is one past the last of the three, -1
    // lies below the range.
    const struct {
        int32_t defaultIndex;
        int32_t shown;
    } cases[] = {{1, 1}, {2, 2}, {3, 0}, {-1, 0}};
    for (const auto& c : cases) {
        ClearEvents();
        auto* control = Make(c.defaultIndex);
        Step();
        EXPECT_EQ(control->CurrentIndex, c.shown) << c.defaultIndex;
        EXPECT_EQ(before, std::vector<int32_t>{c.shown}) << c.defaultIndex;
        ExpectShowing(*control, c.shown);
        engine::Object::Destroy(control->gameObject());
        Step();
    }
}

TEST_F(TabControlTest, SelectSwitchesTabsThenPagesAndRaisesTheEvents) {
    auto* control = Make(0);
    Step();
    ClearEvents();

    // Before the Step the toggles, CurrentIndex and OnBeforeTabSwitched have moved on to 2, but
    // page 0 is still active; the page change and OnTabSwitched come with the Step.
    auto selecting = control->Select(2);
    EXPECT_EQ(before, std::vector<int32_t>{2});
    EXPECT_EQ(control->CurrentIndex, 2);
    EXPECT_TRUE(control->tabs()[2]->isOn());
    EXPECT_FALSE(control->tabs()[0]->isOn());
    EXPECT_TRUE(control->Pages()[0]->activeSelf());
    EXPECT_TRUE(switched.empty());

    Step();
    EXPECT_TRUE(selecting.IsCompleted());
    ExpectShowing(*control, 2);
    EXPECT_EQ(switched, std::vector<int32_t>{2});
    EXPECT_EQ(changed, std::vector<int32_t>{2});
    EXPECT_TRUE(same.empty());
}

TEST_F(TabControlTest, SelectingTheCurrentTabOnlyRaisesSameTab) {
    auto* control = Make(1);
    Step();
    ClearEvents();
    control->Select(1).Forget();
    // Tapping the active tab's toggle tries to turn it off; it stays on.
    control->tabs()[1]->setIsOn(false);
    Step();
    // One entry comes from Select(1), the other from the toggle being turned off.
    EXPECT_EQ(same, (std::vector<int32_t>{1, 1}));
    EXPECT_TRUE(before.empty());
    EXPECT_TRUE(switched.empty());
    ExpectShowing(*control, 1);
}

TEST_F(TabControlTest, TappingAnotherTabSelectsIt) {
    auto* control = Make(0);
    Step();
    control->tabs()[1]->setIsOn(true);
    Step();
    EXPECT_EQ(control->CurrentIndex, 1);
    ExpectShowing(*control, 1);
}

TEST_F(TabControlTest, SelectBeforeStartTreatsTheDefaultAsTheOldTab) {
    // The control has not started and shows no tab yet, so the default of 1 serves as the one to
    // leave.
    auto* control = Make(1, false);
    // Page 1 is turned on by hand so that the later check proves the switch turned it off.
    control->Pages()[1]->SetActive(true);
    control->Select(2).Forget();
    EXPECT_FALSE(control->tabs()[1]->isOn());
    EXPECT_TRUE(control->tabs()[2]->isOn());
    Step();
    EXPECT_FALSE(control->Pages()[1]->activeSelf());
    EXPECT_TRUE(control->Pages()[2]->activeSelf());
    EXPECT_EQ(switched, std::vector<int32_t>{2});
}

TEST_F(TabControlTest, RefusedTabIsTurnedBackOff) {
    auto* control = Make<SlidingTabs>(0);
    control->refuseTwo = true;
    Step();
    ClearEvents();
    // The toggle turns on first and the control then has to undo it; the refusal comes before
    // OnBeforeTabSwitched.
    control->tabs()[2]->setIsOn(true);
    Step();
    EXPECT_EQ(control->CurrentIndex, 0);
    EXPECT_FALSE(control->tabs()[2]->isOn());
    EXPECT_TRUE(before.empty());
    EXPECT_TRUE(switched.empty());
}

TEST_F(TabControlTest, OverrideSlidesPagesAndTheBaseLeavesThem) {
    auto* control = Make<SlidingTabs>(0);
    Step();
    control->Select(1).Forget();
    auto* in = control->Pages()[1].get();
    auto* out = control->Pages()[0].get();
    // No Step is needed: the override never waits, so the switch finishes inside Select. The
    // vectors were not cleared after the start, so this also shows that starting on tab 0 raises
    // no OnTabSwitched.
    EXPECT_EQ(switched, std::vector<int32_t>{1});
    EXPECT_FLOAT_EQ(in->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(in->GetComponent<engine::RectTransform>()->anchoredPosition().x, 100.0f);

    Step(40);
    EXPECT_FLOAT_EQ(in->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(in->GetComponent<engine::RectTransform>()->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(out->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(out->GetComponent<engine::RectTransform>()->anchoredPosition().x, -100.0f);
    // The override switched the pages itself, so the old one is left as it was.
    EXPECT_TRUE(out->activeSelf());
}

TEST_F(TabControlTest, SlidesStopWithTheControl) {
    auto* control = Make<SlidingTabs>(0);
    Step();
    // Has no parent, so destroying the control's object leaves it alive to be read afterwards.
    auto* page = engine::GameObject::Create("Loose");
    page->AddComponent<engine::RectTransform>();
    control->MoveIn(page, true);
    Step(10);
    engine::Object::Destroy(control->gameObject());
    Step();
    const float alpha = page->GetComponent<engine::CanvasGroup>()->alpha();
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    Step(40);
    // Forty steps finish a whole slide in the test above, so an unchanged alpha means this one
    // stopped.
    EXPECT_FLOAT_EQ(page->GetComponent<engine::CanvasGroup>()->alpha(), alpha);
}

}  // namespace
}  // namespace Sorvane::UI
