/*
 * Checks the interactive widgets and the CanvasGroup and raycaster settings that decide whether
 * input reaches them. The fixture builds a root with a raycaster and a panel with a group, and
 * Make hangs controls below the panel so that they share both. Tests drive a control through calls
 * such as Click, Type or Choose, then compare its state with the events its listeners recorded.
 * Refused input returns false, and setters whose names end in WithoutNotify change state without
 * an event.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Events/Delegate.h"
#include "platform/UI/Button.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/Dropdown.h"
#include "platform/UI/GraphicRaycaster.h"
#include "platform/UI/Image.h"
#include "platform/UI/InputField.h"
#include "platform/UI/Slider.h"
#include "platform/UI/Text.h"
#include "platform/UI/Toggle.h"
#include "platform/UI/ToggleGroup.h"
#include "platform/UI/VisualState.h"
#include "platform/tests/support/EngineTest.h"

namespace engine::ui {
namespace {

class UiWidgetsTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Canvas");
        raycaster = root->AddComponent<GraphicRaycaster>();
        panel = GameObject::Create("Panel", root->transform());
        group = panel->AddComponent<CanvasGroup>();
    }

    template <typename T>
    T* Make(const char* name = "Control") {
        return GameObject::Create(name, panel->transform())->AddComponent<T>();
    }

public:
    // Public because the lambdas in the button cases reach these through a UiWidgetsTest
    // reference. A TEST_F body belongs to a derived class, which may not use protected members
    // through a reference to its base.
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(UiWidgetsTest, CanvasGroupsFoldThroughParentsUntilOneIgnoresThem) {
    auto* outer = root->AddComponent<CanvasGroup>();
    outer->setAlpha(0.5f);
    outer->setInteractable(false);
    group->setAlpha(0.4f);
    auto* inner = GameObject::Create("Inner", panel->transform())->AddComponent<CanvasGroup>();
    inner->setAlpha(2.0f);

    EXPECT_FLOAT_EQ(inner->alpha(), 1.0f);
    // The alphas multiply up the chain: 1 * 0.4 * 0.5 = 0.2. The inner value counts as 1, since 2
    // was clamped when set.
    EXPECT_FLOAT_EQ(inner->effectiveAlpha(), 0.2f);
    EXPECT_FALSE(inner->effectiveInteractable());
    EXPECT_TRUE(inner->effectiveBlocksRaycasts());

    // The fold stops at this group but still includes it, so the alpha is 1 * 0.4 and the outer
    // group's switch no longer counts.
    group->setIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(inner->effectiveAlpha(), 0.4f);
    EXPECT_TRUE(inner->effectiveInteractable());

    // A disabled group drops out completely, along with its flag to ignore parents. The outer
    // group applies again, giving 1 * 0.5.
    group->setEnabled(false);
    EXPECT_FLOAT_EQ(inner->effectiveAlpha(), 0.5f);
    EXPECT_FALSE(inner->effectiveInteractable());
}

TEST_F(UiWidgetsTest, ButtonClickLandsOnlyWhenInteractableAndReachable) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas can capture nothing and get the fixture and the
        // button as arguments.
        void (*block)(UiWidgetsTest&, Button&);
    };
    const Case cases[] = {
        {"own switch off", [](UiWidgetsTest&, Button& b) { b.setInteractable(false); }},
        {"group not interactable", [](UiWidgetsTest& t, Button&) { t.group->setInteractable(false); }},
        {"group blocks no raycasts", [](UiWidgetsTest& t, Button&) { t.group->setBlocksRaycasts(false); }},
        {"raycaster disabled", [](UiWidgetsTest& t, Button&) { t.raycaster->setEnabled(false); }},
        {"button disabled", [](UiWidgetsTest&, Button& b) { b.setEnabled(false); }},
        {"panel inactive", [](UiWidgetsTest& t, Button&) { t.panel->SetActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* button = Make<Button>(c.name);
        int clicks = 0;
        // The listener refers to a local of this round, so the button must not be clicked once the
        // round is over.
        button->onClick += Delegate<>::Lambda([&] { ++clicks; });
        // The click works before the block is applied, so the later refusal can be due only to
        // that block.
        EXPECT_TRUE(button->Click());
        c.block(*this, *button);
        EXPECT_FALSE(button->Click());
        EXPECT_EQ(clicks, 1);

        // The panel, group and raycaster are shared by all rounds. Without this reset the next
        // button would fail its first click.
        button->setInteractable(true);
        button->setEnabled(true);
        panel->SetActive(true);
        group->setInteractable(true);
        group->setBlocksRaycasts(true);
        raycaster->setEnabled(true);
    }
}

TEST_F(UiWidgetsTest, VisualStateIndexFollowsPointerSelectionAndInteractable) {
    auto* first = Make<Button>("First");
    auto* second = Make<Button>("Second");
    using S = Selectable::SelectionState;
    EXPECT_EQ(first->currentSelectionState(), S::Normal);
    first->OnPointerEnter();
    EXPECT_EQ(first->currentSelectionState(), S::Highlighted);
    first->OnPointerDown();
    EXPECT_EQ(first->visualStateIndex(), static_cast<int>(S::Pressed));
    first->OnPointerUp();
    // The press selected the button, and selection outranks the pointer that is still over it.
    EXPECT_EQ(first->currentSelectionState(), S::Selected);

    second->Select();
    EXPECT_EQ(Selectable::currentSelected(), second);
    // Losing the selection uncovers the hover state, since no exit has been reported yet.
    EXPECT_EQ(first->currentSelectionState(), S::Highlighted);
    first->OnPointerExit();
    EXPECT_EQ(first->currentSelectionState(), S::Normal);

    group->setInteractable(false);
    // Disabled outranks selection: the button looks disabled although it is still the selected
    // one.
    EXPECT_EQ(second->currentSelectionState(), S::Disabled);
    // A press on a control that is not interactable must not take the selection away.
    first->OnPointerDown();
    EXPECT_EQ(Selectable::currentSelected(), second);
}

TEST_F(UiWidgetsTest, SliderClampsRoundsAndNotifiesOnRealChanges) {
    auto* slider = Make<Slider>();
    std::vector<float> seen;
    slider->onValueChanged += Delegate<float>::Lambda([&](float v) { seen.push_back(v); });
    slider->setMaxValue(10);

    // Within this test the name hides the fixture's Step, so no frame can be run here by that
    // short name.
    struct Step {
        float set;
        float expected;
    };
    for (const Step step : {Step{4.25f, 4.25f}, Step{-3, 0}, Step{12, 10}, Step{10, 10}}) {
        slider->setValue(step.set);
        EXPECT_FLOAT_EQ(slider->value(), step.expected);
    }
    // Four values were set but three reported: -3 and 12 arrive clamped, and setting 10 again
    // changes nothing.
    EXPECT_EQ(seen, (std::vector<float>{4.25f, 0, 10}));

    slider->setWholeNumbers(true);
    // 0.26 of the range is 2.6, which rounds to 3 and therefore reads back as 0.3, not 0.26.
    slider->setNormalizedValue(0.26f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);
    slider->SetValueWithoutNotify(7);
    EXPECT_FLOAT_EQ(slider->value(), 7);
    // Lowering the maximum pulls the value from 7 to 5 and reports it, whereas the silent 7 before
    // it stays out of the list.
    slider->setMaxValue(5);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    EXPECT_EQ(seen, (std::vector<float>{4.25f, 0, 10, 3, 5}));

    slider->setInteractable(false);
    EXPECT_FALSE(slider->DragTo(0));
    EXPECT_FLOAT_EQ(slider->value(), 5);
}

TEST_F(UiWidgetsTest, SliderKeepsValuesInsideReversedAndFractionalRanges) {
    struct Case {
        float min, max;
        bool whole;
        float set, value, normalized;
    };
    // The normalized value is (value - min) / (max - min), which also works for reversed ends:
    // (7.5 - 10) / (0 - 10) = 0.25. Whole values must lie inside the range, so in 0.4 to 2.6 the
    // lowest is 1 and the highest is 2, and rounding an end outwards to 0 or 3 would be wrong.
    const Case cases[] = {
        {10, 0, false, 7.5f, 7.5f, 0.25f},
        {10, 0, false, -1, 0, 1},
        {10, 0, false, 12, 10, 0},
        {10, 0, true, 2.4f, 2, 0.8f},
        {0.4f, 2.6f, true, 0, 1, 0.6f / 2.2f},
        {0.4f, 2.6f, true, 9, 2, 1.6f / 2.2f},
    };
    for (const Case& c : cases) {
        auto* slider = Make<Slider>();
        slider->setMinValue(c.min);
        slider->setMaxValue(c.max);
        slider->setWholeNumbers(c.whole);
        slider->setValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value) << c.min << ".." << c.max << " set " << c.set;
        EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized)
            << c.min << ".." << c.max << " set " << c.set;
    }
    auto* reversed = Make<Slider>();
    reversed->setMinValue(10);
    reversed->setMaxValue(0);
    // Going the other way, 10 + 0.25 * (0 - 10) = 7.5.
    reversed->setNormalizedValue(0.25f);
    EXPECT_FLOAT_EQ(reversed->value(), 7.5f);
}

TEST_F(UiWidgetsTest, ToggleGroupKeepsAtMostOneOn) {
    auto* tabs = panel->AddComponent<ToggleGroup>();
    Toggle* toggles[3];
    std::vector<std::pair<int, bool>> seen;
    for (int i = 0; i < 3; ++i) {
        toggles[i] = Make<Toggle>("Tab");
        toggles[i]->setGroup(tabs);
        // The index is captured by value, as the loop variable is gone by the time a click reports
        // it.
        toggles[i]->onValueChanged +=
            Delegate<bool>::Lambda([&seen, i](bool on) { seen.emplace_back(i, on); });
    }
    EXPECT_TRUE(toggles[0]->Click());
    EXPECT_TRUE(toggles[1]->Click());
    EXPECT_EQ(tabs->ActiveToggles(), std::vector<Toggle*>{toggles[1]});
    // The only toggle on stays on while the group may not be empty.
    EXPECT_TRUE(toggles[1]->Click());
    EXPECT_TRUE(toggles[1]->isOn());
    // The toggle that gives way reports off before the new one reports on. The repeated click adds
    // no entry, although it was accepted.
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}, {1, true}}));

    // The group rule holds for silent changes too: the previous toggle goes off, and neither
    // change is reported.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_EQ(seen.size(), 3u);

    tabs->setAllowSwitchOff(true);
    // With switching off allowed, a click on the only active toggle leaves the group empty.
    toggles[2]->Click();
    EXPECT_FALSE(tabs->AnyTogglesOn());

    Object::Destroy(toggles[0]->gameObject());
    Step();
    // A destroyed toggle has left the group once the frame has run, so the list holds no stale
    // pointer to it.
    EXPECT_EQ(tabs->toggles().size(), 2u);
    group->setInteractable(false);
    EXPECT_FALSE(toggles[1]->Click());
    EXPECT_FALSE(toggles[1]->isOn());
}

TEST_F(UiWidgetsTest, DropdownChoosesAnIndexWithinItsOptions) {
    auto* dropdown = Make<Dropdown>();
    auto* caption = Make<Text>("Caption");
    dropdown->setCaptionText(caption);
    std::vector<int32_t> seen;
    dropdown->onValueChanged += Delegate<int32_t>::Lambda([&](int32_t i) { seen.push_back(i); });

    // -1 stands for no choice, the only possible value while there are no options.
    EXPECT_EQ(dropdown->value(), -1);
    dropdown->AddOptions(std::vector<std::string>{"NONE", "Easy", "Hard"});
    EXPECT_TRUE(dropdown->Choose(2));
    EXPECT_EQ(caption->text(), "Hard");
    EXPECT_FALSE(dropdown->isExpanded());
    // 7 is clamped to the last index, 2, which is already chosen, so nothing is reported.
    dropdown->setValue(7);
    // The silent setter still refreshes the caption; it skips only the event.
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(caption->text(), "NONE");
    dropdown->setValue(-4);
    // The lower bound is -1, not 0, so -4 ends as no choice and is reported as such.
    EXPECT_EQ(seen, (std::vector<int32_t>{2, -1}));

    dropdown->setInteractable(false);
    EXPECT_FALSE(dropdown->Choose(1));
    // Clearing the options resets the choice and empties the caption, even while the dropdown is
    // not interactable.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), -1);
    EXPECT_EQ(caption->text(), "");
}

TEST_F(UiWidgetsTest, InputFieldTypingEditsAndEndsEditing) {
    auto* field = Make<InputField>();
    auto* label = Make<Text>("Label");
    field->setTextComponent(label);
    field->setCharacterLimit(5);
    std::vector<std::string> changes, ends;
    field->onValueChanged +=
        Delegate<const std::string&>::Lambda([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit +=
        Delegate<const std::string&>::Lambda([&](const std::string& t) { ends.push_back(t); });

    // Type takes the focus by itself and reports after each key. The backspace is a change of its
    // own, hence the second "a".
    EXPECT_TRUE(field->Type("ab\bé"));
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "a", "aé"}));
    // Three letters bring the text to the limit of five characters, with é counted as one, so w is
    // dropped. The newline ends the edit, and the q after it is ignored.
    field->Type("xyzw\nq");
    EXPECT_EQ(field->text(), "aéxyz");
    EXPECT_EQ(label->text(), "aéxyz");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"aéxyz"});

    field->setText("abcdefgh");
    EXPECT_EQ(field->text(), "abcde");
    // The newline has already ended the edit, so deactivating again must not report a second end.
    field->DeactivateInputField();
    EXPECT_EQ(ends.size(), 1u);

    // Typing depends on the group's raycast switch just as a click does. It is turned back on so
    // that the next refusal comes from read-only alone.
    group->setBlocksRaycasts(false);
    EXPECT_FALSE(field->Type("q"));
    group->setBlocksRaycasts(true);
    field->setReadOnly(true);
    EXPECT_FALSE(field->Type("q"));
    EXPECT_EQ(field->text(), "abcde");
}

TEST_F(UiWidgetsTest, InputFieldSwitchedOffWhileEditingEndsTheEdit) {
    auto* field = Make<InputField>();
    std::vector<std::string> ends;
    field->onEndEdit +=
        Delegate<const std::string&>::Lambda([&](const std::string& t) { ends.push_back(t); });
    EXPECT_TRUE(field->Type("a"));
    group->setInteractable(false);
    // The key is refused, and by now the open edit has been closed. Its end is reported once, with
    // the text typed before the switch.
    EXPECT_FALSE(field->Type("b"));
    EXPECT_EQ(field->text(), "a");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"a"});
}

TEST_F(UiWidgetsTest, ImageFillAmountIsClamped) {
    auto* image = Make<Image>();
    image->setType(Image::Type::Filled);
    image->setFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    image->setFillAmount(-1);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(UiWidgetsTest, VisualStateSwitchesByIndexOrNameAndRejectsUnknownOnes) {
    // Must exist before the rejected calls below, so that their warnings are captured.
    testing::LogCapture log;
    auto* state = Make<VisualState>("Card");
    state->setStateNames({"Available", "Claimed", "Locked"});
    std::vector<int> changes;
    state->onStateChanged += Delegate<int>::Lambda([&](int i) { changes.push_back(i); });

    EXPECT_TRUE(state->SetState("Locked"));
    EXPECT_EQ(state->stateIndex(), 2);
    // Setting the present index again is accepted without an event or a warning.
    state->setStateIndex(2);
    EXPECT_FALSE(state->SetState("Missing"));
    // Valid indexes run from 0 to 2, so 3 is the first one past the end. A rejected index leaves
    // the state as it was.
    state->setStateIndex(3);
    state->setStateIndex(-1);
    state->setStateIndex(1);

    EXPECT_EQ(state->stateName(), "Claimed");
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
    // One warning each for the unknown name, index 3 and index -1.
    EXPECT_EQ(log.Count(LogType::Warning), 3);
    EXPECT_TRUE(log.Contains("no state named 'Missing'"));
}

}  // namespace
}  // namespace engine::ui
