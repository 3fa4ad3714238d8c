/*
 * Checks the driver that lets tests find, tap, drag, type into and describe UI objects by path.
 * Small objects are built under the menu's root, driven through UiDriver, and the outcome is read
 * from click counts, recorded events or the result's error text. A result converts to bool and
 * also carries the reason for a refusal, so the tests can tell one refusal from another. Popups
 * need some steps after they open before their buttons take input.
 */
#include "screens/Scene/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Input/IBeginDragHandler.h"
#include "platform/Input/IDragHandler.h"
#include "platform/Input/IEndDragHandler.h"
#include "platform/Input/IPointerClickHandler.h"
#include "platform/Input/PointerEventData.h"
#include "platform/UI/Button.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/ScrollRect.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "screens/tests/MenuTest.h"

namespace screens_testing {
namespace {

using Screens::UiBuilder;
using Screens::UiDriver;

// Records the pointer events it receives.
class Recorder : public engine::Behaviour,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    void OnPointerClick(engine::PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(engine::PointerEventData&) override { events.push_back("begin"); }
    // The delta is cut to whole units so that a drag can be compared as text: a delta of 30.0
    // gives "drag 30".
    void OnDrag(engine::PointerEventData& data) override {
        events.push_back("drag " + std::to_string(static_cast<int>(data.delta.x)));
    }
    void OnEndDrag(engine::PointerEventData&) override { events.push_back("end"); }
    // Kept in order of arrival, because the tests compare the whole list and so catch a missing,
    // extra or misplaced event.
    std::vector<std::string> events;
};

class UiDriverTest : public MenuTest {
protected:
    // The menu has to be open first, since the tests hang their objects under its root and their
    // paths start at KView.
    void SetUp() override {
        MenuTest::SetUp();
        OpenMenu();
    }
};

TEST_F(UiDriverTest, PathsNameObjectsFromTheirRootAndSiblingsOfOneNameByNumber) {
    auto* parent = UiBuilder::Child(menu->root()->transform(), "List");
    auto* first = UiBuilder::Child(parent->transform(), "Cell");
    auto* second = UiBuilder::Child(parent->transform(), "Cell");
    UiBuilder::Child(parent->transform(), "Other#Name");
    EXPECT_EQ(UiDriver::Find("KView/List/Cell"), first);
    // Numbers count from zero among siblings of the same name, so the second Cell is #1 and #2 is
    // already past the end.
    EXPECT_EQ(UiDriver::Find("KView/List/Cell#1"), second);
    EXPECT_EQ(UiDriver::Find("KView/List/Cell#2"), nullptr);
    EXPECT_NE(UiDriver::Find("KView/List/Other#Name"), nullptr)
        << "a '#' without a number is part of the name";
    EXPECT_EQ(UiDriver::Find("Nowhere/List"), nullptr);
    EXPECT_EQ(UiDriver::Find(""), nullptr);
    // PathOf gives back a path that Find accepts, and adds a number where the plain name would
    // lead to an earlier sibling.
    EXPECT_EQ(UiDriver::PathOf(second), "KView/List/Cell#1");
    EXPECT_EQ(UiDriver::PathOf(parent), "KView/List");
}

TEST_F(UiDriverTest, ATapLandsOnlyOnWhatIsActiveInteractableAndReachable) {
    int clicks = 0;
    engine::ui::Button* button = UiBuilder::Button(menu->root()->transform(), "Press", "Press");
    button->onClick += engine::Delegate<>::Lambda([&] { ++clicks; });
    ASSERT_TRUE(UiDriver::Tap("KView/Press"));
    EXPECT_EQ(clicks, 1);

    button->setInteractable(false);
    EXPECT_EQ(UiDriver::Tap("KView/Press").error, "KView/Press is not interactable");
    button->setInteractable(true);
    // The button itself is interactable again, so this refusal comes from the group alone, which
    // hides it from the hit test.
    auto* group = button->gameObject()->AddComponent<engine::CanvasGroup>();
    group->setBlocksRaycasts(false);
    EXPECT_FALSE(UiDriver::Tap("KView/Press"));
    // Undone before the object is switched off, so that the next error has a single cause.
    group->setBlocksRaycasts(true);
    button->gameObject()->SetActive(false);
    EXPECT_EQ(UiDriver::Tap("KView/Press").error, "KView/Press is not active");
    EXPECT_EQ(UiDriver::Tap("KView/Missing").error, "KView/Missing names no object");
    // Still the one click from the start: none of the refused taps reached the handler.
    EXPECT_EQ(clicks, 1);

    // A view that is changing takes no taps: its hit test is off until its show ends.
    Screens::ShowPopup::Confirm(nullptr);
    EXPECT_EQ(UiDriver::Tap("KView/Popup/ConfirmPopup/Panel/ConfirmButton").error,
              "KView/Popup/ConfirmPopup/Panel/ConfirmButton is not interactable");
    // 20 steps are enough for the show to end, after which the same path takes the tap.
    Step(20);
    EXPECT_TRUE(UiDriver::Tap("KView/Popup/ConfirmPopup/Panel/ConfirmButton"));
}

TEST_F(UiDriverTest, PointerHandlersTakeTapsAndDragsAndScrollViewsScroll) {
    auto* target = UiBuilder::Child(menu->root()->transform(), "Target");
    auto* inner = UiBuilder::Child(target->transform(), "Inner");
    auto* recorder = target->AddComponent<Recorder>();
    ASSERT_TRUE(UiDriver::Tap("KView/Target/Inner")) << "a parent's handler takes it";
    // The whole movement arrives as one drag event between begin and end, and no click follows it.
    ASSERT_TRUE(UiDriver::Drag("KView/Target/Inner", {30, 0}));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"click", "begin", "drag 30", "end"}));
    UiBuilder::Child(inner->transform(), "Bare");
    // A disabled handler is passed over, so the search upwards from Bare finds nobody. The error
    // names the tapped object, not the parent that was tried.
    recorder->setEnabled(false);
    EXPECT_EQ(UiDriver::Tap("KView/Target/Inner/Bare").error,
              "KView/Target/Inner/Bare has nothing that takes a tap");
    EXPECT_FALSE(UiDriver::Type("KView/Target", "abc"));

    auto* scrollObject = UiBuilder::Child(menu->root()->transform(), "Scroll", {400, 400});
    auto* scroll = scrollObject->AddComponent<engine::ui::ScrollRect>();
    auto* content = UiBuilder::Child(scrollObject->transform(), "Content", {400, 1200});
    scroll->setContent(content->GetComponent<engine::RectTransform>());
    // Without limits on the movement the content is not pulled back to its bounds, so a drag of
    // 100 shows up as exactly 100.
    scroll->setMovementType(engine::ui::ScrollRect::MovementType::Unrestricted);
    ASSERT_TRUE(UiDriver::Drag("KView/Scroll", {0, 100}));
    EXPECT_FLOAT_EQ(content->GetComponent<engine::RectTransform>()->anchoredPosition().y, 100);
}

TEST_F(UiDriverTest, TheDumpDescribesEachObjectWithWhatItHas) {
    Screens::ShowPopup::Rename(nullptr);
    Step(20);
    const engine::Json dump = UiDriver::Dump("KView/Popup/RenamePopup");
    ASSERT_TRUE(dump.is_array());
    EXPECT_EQ(dump.front()["path"], "KView/Popup/RenamePopup");
    // Returns a copy of the node, or an empty Json when the path is not in the dump. Both returns
    // need the same type because the lambda's return type is deduced.
    const auto find = [&](const std::string& path) {
        for (const auto& node : dump) {
            if (node["path"] == path) return node;
        }
        return engine::Json();
    };
    const std::string panel = "KView/Popup/RenamePopup/Panel";
    // The whole node is compared, so a new or missing key in the dump fails here as well as a
    // changed value.
    EXPECT_EQ(find(panel + "/Title"),
              engine::Json::parse(
                  R"({"path": "KView/Popup/RenamePopup/Panel/Title", "active": true, "text": "Rename",
                                      "alpha": 1.0, "scale": [1.0, 1.0, 1.0], "position": [540.0, 1310.0]})"));
    EXPECT_EQ(find(panel + "/RenameButton")["interactable"], false);
    // An image without a sprite is described with null.
    EXPECT_EQ(find(panel + "/RenameButton")["sprite"], nullptr);
    EXPECT_EQ(find(panel + "/Error")["active"], false);
    EXPECT_FLOAT_EQ(find("KView/Popup/RenamePopup/Background")["alpha"].get<float>(), 0.7f);
    ASSERT_TRUE(UiDriver::Type(panel + "/NameInput", "abc"));
    EXPECT_EQ(Node(panel + "/NameInput")["text"], "abc");
    // Typing changes the field and also the child that draws its text.
    EXPECT_EQ(Node(panel + "/NameInput/Text")["text"], "abc");

    // An unknown path gives null rather than an empty array, so a wrong path can be told from a
    // result without entries.
    EXPECT_TRUE(UiDriver::Dump("KView/Nothing").is_null());
    // Inactive objects and what is under them are left out when asked.
    const size_t all = UiDriver::Dump("KView/Popup/RenamePopup").size();
    // The popup's Error object is inactive, as checked above, so the filtered dump must be smaller
    // by at least that entry.
    EXPECT_LT(UiDriver::Dump("KView/Popup/RenamePopup", true).size(), all);
    EXPECT_FALSE(UiDriver::Dump().empty());
}

}  // namespace
}  // namespace screens_testing
