/*
 * Checks the first dancer choice at two levels. The first fixture wires the screen by hand from
 * bare objects and calls its setup directly, which lets tests reach cells and events without a
 * menu layout. The second opens the menu's own screen and taps it by path. Both offer aria and bo,
 * and follow a choice through the cells, the shown name, the current dancer, the saves and the
 * logged events.
 */
#include "screens/UI/Screens/FTUESelectCharacterScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/UI/Button.h"
#include "platform/UI/Text.h"
#include "screens/Scene/UiDriver.h"
#include "screens/UI/Screens/DancerView.h"
#include "screens/UI/Screens/GoToScreen.h"
#include "screens/tests/MenuTest.h"

namespace screens_testing {
namespace {

using Screens::DancerView;
using Screens::FTUESelectCharacterScreen;

// Sets just id, name and rarity; other fields keep their defaults. The result is handed out as
// const, so the screen cannot alter the offered dancer.
std::shared_ptr<const LiveContent::Dancer> MakeDancer(const char* id, const char* name,
                                                      LiveContent::Rarity rarity) {
    auto dancer = std::make_shared<LiveContent::Dancer>();
    dancer->Id = id;
    dancer->Name = name;
    dancer->Rarity = rarity;
    return dancer;
}

class FTUESelectCharacterScreenTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("FTUESelectCharacterScreen");
        // Kept inactive until the cells, name and button are assigned, so that activation finds
        // the references in place.
        object->SetActive(false);
        screen = object->AddComponent<FTUESelectCharacterScreen>();
        // Two cells, matching the two dancers offered below.
        for (const char* name : {"Cell0", "Cell1"})
            screen->_dancerViews.emplace_back(engine::GameObject::Create(name)->AddComponent<DancerView>());
        screen->_dancerName = engine::GameObject::Create("Name")->AddComponent<engine::ui::Text>();
        screen->_playButton = engine::GameObject::Create("Play")->AddComponent<engine::ui::Button>();
        object->SetActive(true);
        data = std::make_shared<FTUESelectCharacterScreen::Data>();
        data->Dancers = {MakeDancer("aria", "Aria", LiveContent::Rarity::Common),
                         MakeDancer("bo", "Bo", LiveContent::Rarity::Rare)};
    }

    // Stands in for the navigation: it packs the data into a view detail and hands that to the
    // screen. Can be called again on the same screen to act as a repeated opening.
    void SetUpScreen() {
        auto detail = std::make_shared<Keltonar::Vantrel::KViewDetail>(FTUESelectCharacterScreen::ViewId, 0,
                                                                       nullptr, nullptr);
        detail->viewData = engine::Payload(data);
        // Setup is asynchronous and its task is dropped, so one frame is stepped to let it run
        // before the tests look at the screen.
        screen->Setup(detail).Forget();
        Step();
    }

    // No range check: i must be 0 or 1, the cells made in SetUp.
    DancerView& Cell(size_t i) const { return *screen->_dancerViews[i]; }

    FTUESelectCharacterScreen* screen = nullptr;
    std::shared_ptr<FTUESelectCharacterScreen::Data> data;
};

TEST_F(FTUESelectCharacterScreenTest, WithNoOfferedDancerEquippedTheFirstIsShownAndNoCellMarked) {
    // lina is not among the offered dancers, so neither cell can be the equipped one.
    progression().CurrentDancer = "lina";
    SetUpScreen();
    ASSERT_NE(screen->data(), nullptr);
    EXPECT_EQ(Cell(0).Dancer->Id, "aria");
    EXPECT_EQ(Cell(1).Dancer->Id, "bo");
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(Cell(i).IsSelected());
        EXPECT_FALSE(Cell(i).IsEquipped());
    }
    // A name is still shown, that of the first offer, although its cell is left unmarked.
    EXPECT_EQ(screen->_dancerName->text(), "Aria");
}

TEST_F(FTUESelectCharacterScreenTest, ChoosingTheSameDancerTwiceSwitchesAndSavesEachTime) {
    SetUpScreen();
    // Taken after the setup and compared as a difference, so earlier saves do not count.
    const int savesBefore = saver().Saves();
    screen->OnDancerSelected(&Cell(1));
    // The second choice changes nothing in the result but is still carried out: two saves and two
    // switch events, not one.
    screen->OnDancerSelected(&Cell(1));
    Step(2);
    EXPECT_EQ(progression().CurrentDancer, "bo");
    EXPECT_EQ(saver().Saves() - savesBefore, 2);
    const auto switches = SentNamed("fn_choose_dancer_switch");
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(ParamOf(switches[1], "target_dancer_id"), "bo");
    EXPECT_TRUE(Cell(1).IsEquipped());
    EXPECT_FALSE(Cell(0).IsSelected());
    EXPECT_EQ(screen->_dancerName->text(), "Bo");
}

TEST_F(FTUESelectCharacterScreenTest, SetUpTwiceEachCellAndThePlayButtonStillActOnce) {
    SetUpScreen();
    SetUpScreen();
    // Raises the cell's event rather than calling the handler directly. If the second setup had
    // added its listener beside the first, this single raise would log two switches.
    Cell(0).OnSelected.Invoke(&Cell(0));
    Step(2);
    EXPECT_EQ(SentNamed("fn_choose_dancer_switch").size(), 1u);
    // Starting the song is the flow's own business.
    screen->_gameFlowController = nullptr;
    screen->_playButton->onClick.Invoke();
    Step(2);
    const auto confirms = SentNamed("fn_choose_dancer_confirm");
    // The same check for the play button; the one event names aria, the dancer chosen just above.
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(ParamOf(confirms[0], "chosen_dancer_id"), "aria");
}

// The screen as the menus build it, opened the way start-up opens it.
class FTUESelectCharacterMenuTest : public MenuTest {};

TEST_F(FTUESelectCharacterMenuTest, TheMenusScreenOffersTwoCellsAndTappingOneEquipsIt) {
    OpenMenu();
    auto data = std::make_shared<FTUESelectCharacterScreen::Data>();
    data->Dancers = {MakeDancer("aria", "Aria", LiveContent::Rarity::Common),
                     MakeDancer("bo", "Bo", LiveContent::Rarity::Rare)};
    Screens::GoToScreen::FTUESelectCharacter(data);
    Step(30);
    const std::string screen = std::string(kScreens) + "FTUESelectCharacterScreen/";
    // Proves that the menu's layout has a second cell and that it is showing, before it is tapped.
    ASSERT_TRUE(ActiveAt(screen + "Dancer2"));
    EXPECT_EQ(TextAt(screen + "DancerName"), "Aria");
    ASSERT_TRUE(Screens::UiDriver::Tap(screen + "Dancer2"));
    Step(2);
    // The tap goes through the built button and cell to the same result as a direct call: bo is
    // current and named, with one switch logged.
    EXPECT_EQ(progression().CurrentDancer, "bo");
    EXPECT_EQ(TextAt(screen + "DancerName"), "Bo");
    EXPECT_EQ(SentNamed("fn_choose_dancer_switch").size(), 1u);
}

}  // namespace
}  // namespace screens_testing
