/*
 * Opens the song list popup over a menu with five known songs and checks its rows, its shuffle
 * options, unlocking and the selection it writes to the game flow controller. The controller is
 * shared with the menu, so a choice made in the popup is read there, and a later opening marks it
 * again. Open and OpenList return null on failure and the tests check this before using the rows.
 * Balances are set just before each purchase, and every popup change is followed by steps that let
 * its transition run out. The selection widget at the end is tested on its own from the same songs
 * and controller.
 */
#include "screens/UI/Popups/SongListPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Serialization/JsonSerializer.h"
#include "profile/Profile/Inventory/InventorySection.h"
#include "profile/Profile/Tutorial/TutorialTopic.h"
#include "screens/Scene/Templates/SongViewTemplate.h"
#include "screens/UI/Common/SongSelectionView.h"
#include "screens/UI/Popups/InsufficientCurrencyPopup.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/Popups/SongUnlockPopup.h"
#include "screens/tests/MenuTest.h"
#include "view_framework/UI/BadgeNotification/BadgeNotification.h"

namespace screens_testing {
namespace {

using Keltonar::Vantrel::KView;
using LiveContent::ResourceType;
using Screens::ShowPopup;
using Screens::SongListPopup;
using Screens::SongView;
using Screens::UiDriver;
using SongSelection = MatchFlow::GameFlowController::SongSelection;

constexpr const char* kPopup = "KView/Popup/SongListPopup";
// The same path with a closing slash, for appending the names of children.
constexpr const char* kSongListPanel = "KView/Popup/SongListPopup/Panel/";

// Five songs in this order: A free Easy, B for 100 coins Medium, C hidden, D free Hard, E for 50 gems Easy.
// They arrive with a content update after the profile has started, so the free ones are new to it.
engine::Json SongContent() {
    // Builds on the shared menu content. The coin price is appended to the coin items already
    // there, while the gem items, songs and song list are replaced.
    engine::Json content = engine::JsonSerializer::Parse(kMenuContent);
    content["CoinResourceItem"].push_back({{"uid", "c100"}, {"amount", 100}});
    content["GemResourceItem"] = engine::Json::parse(R"([{"uid": "g50", "amount": 50}])");
    content["Song"] = engine::Json::parse(R"([
      {"uid": "sa", "id": "A", "title": "Song A", "artist": "Artist A", "difficulty": 0},
      {"uid": "sb", "id": "B", "title": "Song B", "artist": "Artist B", "difficulty": 1, "refUnlockCost": ["c100"]},
      {"uid": "sc", "id": "C", "title": "Song C", "difficulty": 0, "hidden": true},
      {"uid": "sd", "id": "D", "title": "Song D", "artist": "Artist D", "difficulty": 2},
      {"uid": "se", "id": "E", "title": "Song E", "difficulty": 0, "refUnlockCost": ["g50"]}])");
    content["SongList"] =
        engine::Json::parse(R"([{"uid": "sl", "id": "main", "refSongs": ["sa", "sb", "sc", "sd", "se"]}])");
    return content;
}

class SongListPopupTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        Load(SongContent().dump());
        // Drops the lookups made from the content loaded in the base SetUp, so songs are found in
        // the new one.
        BalancyDataBinding::ResetIndexes();
        // The first-visit tutorial is over, but on the first visit itself.
        if (!FirstVisit()) Profile::Instance()->Tutorial->MarkTopicDone(TutorialTopic::SongList);
        OpenMenu();
        // The same controller that the popup and the widget use, so tests can both prepare a
        // selection and read the one that was made.
        flow = menu->assets().gameFlowController;
    }

    // A hook for the derived fixture. SetUp runs after construction has finished, so the override
    // is the one called there.
    virtual bool FirstVisit() const { return false; }

    // Shows the popup, counts its change callbacks and waits 20 frames, longer than the opening
    // zoom. Returns null when the popup does not exist or is not visible, so callers assert on the
    // result.
    SongListPopup* Open() {
        ShowPopup::SongList([this] { ++changes; });
        Step(20);
        engine::GameObject* object = UiDriver::Find(kPopup);
        return object && object->activeInHierarchy() ? object->GetComponent<SongListPopup>() : nullptr;
    }
    // Opens the popup on its list tab, where the rows can be seen and tapped.
    SongListPopup* OpenList() {
        SongListPopup* popup = Open();
        // A popup that did not open and a tab that could not be tapped both give null. The 30
        // frames that follow let the tab change finish.
        if (!popup || !UiDriver::Tap(std::string(kSongListPanel) + "Tabs/ListTab")) return nullptr;
        Step(30);
        return popup;
    }
    // The ids in the order of the rows, which makes both sorting and missing rows visible in one
    // comparison.
    static std::vector<std::string> RowIds(const SongListPopup& popup) {
        std::vector<std::string> ids;
        for (const auto& row : popup._songViewList->Items())
            ids.push_back(row->Song->Id);
        return ids;
    }
    // Returns a borrowed pointer that the popup's list keeps alive, or null when the song has no
    // row, as for a hidden one.
    static SongView* Row(const SongListPopup& popup, const std::string& id) {
        for (const auto& row : popup._songViewList->Items())
            if (row->Song->Id == id) return row.get();
        return nullptr;
    }
    static std::string PathOf(const engine::Component* component) {
        return UiDriver::PathOf(component->gameObject());
    }
    // Reaches the amount by adding or spending the difference: with 50 held and 150 wanted it adds
    // 100. When both are equal it does nothing, so no zero transaction is made.
    void SetBalance(ResourceType type, int32_t amount) {
        InventorySection& inventory = *Profile::Instance()->Inventory;
        const int32_t held = inventory.GetCurrency(type);
        if (amount > held) inventory.Add(LocalResourceItem(type, amount - held));
        if (amount < held) inventory.Spend(LocalResourceItem(type, held - amount));
    }
    static std::optional<std::string> TopPopup() { return KView::GetTopPopupId(); }

    std::shared_ptr<MatchFlow::GameFlowController> flow;
    // Counts the popup's callbacks, which report that the selection has changed.
    int changes = 0;
};

TEST_F(SongListPopupTest, FreeSongsSortWithTheUnlockedOnesOnTheFirstOpeningAndHiddenOnesHaveNoRow) {
    // Without this the test would prove nothing: the free songs have to be locked in the profile
    // until the popup opens.
    ASSERT_FALSE(progression().IsSongUnlocked("A")) << "the free songs are new to the profile";
    SongListPopup* popup = OpenList();
    ASSERT_TRUE(popup);
    // The content order is A, B, C, D, E. Opening unlocks the free A and D, which move ahead of
    // the priced B and E; within each group the content order stays, and C is left out.
    EXPECT_EQ(RowIds(*popup), (std::vector<std::string>{"A", "D", "B", "E"}));
    EXPECT_TRUE(progression().IsSongUnlocked("A"));
    EXPECT_TRUE(progression().IsSongUnlocked("D"));
    EXPECT_EQ(Node(PathOf(Row(*popup, "A")))["state"], "Unlocked");
    EXPECT_EQ(Node(PathOf(Row(*popup, "B")))["state"], "Locked");
    EXPECT_EQ(Node(PathOf(Row(*popup, "D")) + "/Difficulty")["state"], "Hard");
    EXPECT_TRUE(ActiveAt(PathOf(Row(*popup, "E")) + "/UnlockButton"));
    EXPECT_FALSE(ActiveAt(PathOf(Row(*popup, "A")) + "/UnlockButton"));
    const auto& price = Row(*popup, "B")->_unlockCost->Items();
    // The price comes from the content reference c100, and the row shows it as one item of 100
    // coins.
    ASSERT_EQ(price.size(), 1u);
    EXPECT_EQ(price[0]->Item, LocalResourceItem(ResourceType::Coin, 100));
}

TEST_F(SongListPopupTest, ABestScoreOfZeroShowsAsNotAvailableAndOthersWithGroupSeparators) {
    progression().CheckUnlockFreeSong("A");
    progression().UpdateBestScore("A", 12345);
    SongListPopup* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(TextAt(PathOf(Row(*popup, "A")) + "/BestScore"), "12,345");
    // D is free but has no score yet and B is locked; both show the same text.
    EXPECT_EQ(TextAt(PathOf(Row(*popup, "D")) + "/BestScore"), "N/A");
    EXPECT_EQ(TextAt(PathOf(Row(*popup, "B")) + "/BestScore"), "N/A");
    EXPECT_EQ(TextAt(PathOf(Row(*popup, "A")) + "/Title"), "Song A");
    EXPECT_EQ(TextAt(PathOf(Row(*popup, "A")) + "/Artist"), "Artist A");
}

TEST_F(SongListPopupTest, AnEmptySelectionMarksTheAllRandomOptionAndShowsTheCurrentRandomChoice) {
    SongListPopup* popup = Open();
    ASSERT_TRUE(popup);
    // Checked first, because the next lines read through the pointer.
    ASSERT_TRUE(popup->selectedRandomSongView());
    EXPECT_TRUE(popup->selectedRandomSongView()->AllRandom);
    // An option and a row are not marked together: with a random choice there is no selected song
    // view.
    EXPECT_EQ(popup->selectedSongView(), nullptr);
    EXPECT_EQ(Node(std::string(kSongListPanel) + "Tabs/ShufflePage/AllRandom/Selected")["state"], "Selected");
    EXPECT_EQ(Node(std::string(kSongListPanel) + "Tabs/ShufflePage/Hard/Selected")["state"], "Default");
    EXPECT_TRUE(ActiveAt(std::string(kSongListPanel) + "CurrentRandom"));
    EXPECT_FALSE(ActiveAt(std::string(kSongListPanel) + "CurrentSong"));
    EXPECT_EQ(Node(std::string(kSongListPanel) + "CurrentRandom/Difficulty")["state"], "Any");
    EXPECT_EQ(Node(std::string(kSongListPanel) + "Tabs/ShufflePage/Normal/Difficulty")["state"], "Normal");
    ASSERT_EQ(SentNamed("song_list_open").size(), 1u);
}

TEST_F(SongListPopupTest, ChoosingAShuffleOptionOrASongSetsTheSelectionAndClosesThePopup) {
    ASSERT_TRUE(Open());
    // Opening lands on the shuffle page, so the option can be tapped without changing tabs.
    ASSERT_TRUE(UiDriver::Tap(std::string(kSongListPanel) + "Tabs/ShufflePage/Hard"));
    Step(20);
    ASSERT_TRUE(flow->CurrentSongSelection);
    EXPECT_TRUE(flow->CurrentSongSelection->IsRandom);
    EXPECT_EQ(flow->CurrentSongSelection->Difficulty, LiveContent::SongDifficulty::Hard);
    // One choice gives one callback, although the popup also closes on it.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(TopPopup());
    EXPECT_EQ(ParamOf(SentNamed("shuffle_option_select").at(0), "shuffle_type"), "random_hard");

    // Showing again marks the option of the selection, and the current view shows its difficulty.
    SongListPopup* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->selectedRandomSongView()->Difficulty, LiveContent::SongDifficulty::Hard);
    EXPECT_EQ(Node(std::string(kSongListPanel) + "CurrentRandom/Difficulty")["state"], "Hard");

    ASSERT_TRUE(UiDriver::Tap(std::string(kSongListPanel) + "Tabs/ListTab"));
    Step(30);
    EXPECT_EQ(ParamOf(SentNamed("song_list_tab_switch").at(0), "tab_name"), "list");
    EXPECT_TRUE(progression().AllSongsSeenState->IsSeen);
    // B is locked, but its select button still works. Choosing a song and owning it are separate,
    // and the event reports owned as false.
    ASSERT_TRUE(UiDriver::Tap(PathOf(Row(*popup, "B")) + "/SelectButton"));
    Step(20);
    EXPECT_EQ(flow->CurrentSongSelection->SongId, "B") << "a locked song can be chosen";
    EXPECT_FALSE(flow->CurrentSongSelection->IsRandom);
    const auto selected = SentNamed("song_select_from_list");
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(ParamOf(selected[0], "song_id"), "B");
    EXPECT_EQ(ParamOf(selected[0], "owned"), "false");

    // Shown again so that the marks are taken from the selection just made. Now the row is marked
    // and the random option is not.
    popup = Open();
    EXPECT_EQ(popup->selectedSongView()->Song->Id, "B");
    EXPECT_EQ(popup->selectedRandomSongView(), nullptr);
    EXPECT_TRUE(ActiveAt(std::string(kSongListPanel) + "CurrentSong"));
    EXPECT_EQ(TextAt(std::string(kSongListPanel) + "CurrentSong/Title"), "Song B");
}

TEST_F(SongListPopupTest, AHiddenSelectedSongMarksNoRow) {
    // Set straight on the controller, since a hidden song has no row to tap. The selection is a
    // song, so no random option is marked either.
    flow->CurrentSongSelection = SongSelection(std::string("C"));
    SongListPopup* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->selectedSongView(), nullptr);
    EXPECT_EQ(popup->selectedRandomSongView(), nullptr);
}

TEST_F(SongListPopupTest, UnlockingASongNeedsItsPriceAndThenMarksTheRowUnlocked) {
    SongListPopup* popup = OpenList();
    ASSERT_TRUE(popup);
    SongView* rowB = Row(*popup, "B");
    // Taken once and used for both attempts, because the row stays in place while other popups
    // open over the list.
    const std::string unlock = PathOf(rowB) + "/UnlockButton";

    // Half of the price of 100, so the tap leads to the popup for missing currency instead of the
    // unlock popup.
    SetBalance(ResourceType::Coin, 50);
    ASSERT_TRUE(UiDriver::Tap(unlock));
    Step(20);
    ASSERT_EQ(TopPopup(), "InsufficientCurrencyPopup");
    const auto* shortOf = UiDriver::Find("KView/Popup/InsufficientCurrencyPopup")
                              ->GetComponent<Screens::InsufficientCurrencyPopup>();
    EXPECT_EQ(shortOf->data()->Type, ResourceType::Coin);
    // Hidden by its id, so the list popup underneath stays open for the second attempt.
    KView::HidePopupById("InsufficientCurrencyPopup");
    Step(20);

    // Enough this time: after the purchase 150 - 100 = 50 coins are left.
    SetBalance(ResourceType::Coin, 150);
    ASSERT_TRUE(UiDriver::Tap(unlock));
    Step(20);
    ASSERT_EQ(TopPopup(), "SongUnlockPopup");
    EXPECT_EQ(TextAt("KView/Popup/SongUnlockPopup/Panel/Song/Title"), "Song B");
    ASSERT_TRUE(UiDriver::Tap("KView/Popup/SongUnlockPopup/Panel/UnlockButton"));
    Step(20);
    EXPECT_EQ(Profile::Instance()->Inventory->GetCurrency(ResourceType::Coin), 50);
    EXPECT_TRUE(progression().IsSongUnlocked("B"));
    // The row that was already on screen changes its state; the list is not opened again for it.
    EXPECT_EQ(Node(PathOf(rowB))["state"], "Unlocked");
    EXPECT_EQ(TopPopup(), "SongListPopup") << "only the unlock popup closed";
    const auto bought = SentNamed("song_purchase_confirm");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(ParamOf(bought[0], "price"), "100");

    // The handler is called directly, because an unlocked row does not show its unlock button. It
    // has to answer with a toast and open no further popup.
    rowB->OnUnlockButtonClicked();
    Step();
    EXPECT_EQ(ToastsSaying("Song already unlocked"), 1);
    EXPECT_EQ(TopPopup(), "SongListPopup");
}

TEST_F(SongListPopupTest, AGemPriceShortOfGemsAsksForGemsAndAnUnknownSongIsNotFound) {
    SongListPopup* popup = OpenList();
    ASSERT_TRUE(popup);
    // Shows that the missing currency is taken from the price itself: E costs gems, so the popup
    // asks for gems and not for coins.
    SetBalance(ResourceType::Gem, 0);
    ASSERT_TRUE(UiDriver::Tap(PathOf(Row(*popup, "E")) + "/UnlockButton"));
    Step(20);
    ASSERT_EQ(TopPopup(), "InsufficientCurrencyPopup");
    EXPECT_EQ(UiDriver::Find("KView/Popup/InsufficientCurrencyPopup")
                  ->GetComponent<Screens::InsufficientCurrencyPopup>()
                  ->data()
                  ->Type,
              ResourceType::Gem);

    // A song made by hand whose id is not in the content, so the lookup by id on the tap fails.
    auto ghost = std::make_shared<LiveContent::Song>();
    ghost->Id = "ghost";
    // Placed directly under the menu root and not in the popup, which is why its path is
    // KView/Ghost.
    SongView* row = Screens::SongViewTemplate::Instantiate(menu->root()->transform(), "Ghost", false);
    row->Setup(ghost);
    Step();
    ASSERT_TRUE(UiDriver::Tap("KView/Ghost/UnlockButton"));
    Step();
    EXPECT_EQ(ToastsSaying("Song not found"), 1);
}

TEST_F(SongListPopupTest, AFreeSongOffersItselfForNothingInGems) {
    // A has no unlock cost in the content, and the popup is opened without a callback.
    ShowPopup::SongUnlock(BalancyDataBinding::GetSong("A"), nullptr);
    Step(20);
    const auto* unlock =
        UiDriver::Find("KView/Popup/SongUnlockPopup")->GetComponent<Screens::SongUnlockPopup>();
    const auto& price = unlock->_unlockCost->Items();
    // A missing price is shown as one item of zero gems, so the price list is not empty even for a
    // free song.
    ASSERT_EQ(price.size(), 1u);
    EXPECT_EQ(price[0]->Item, LocalResourceItem(ResourceType::Gem, 0));
}

// Uses the same songs and helpers but leaves the list's tutorial undone, which is what makes the
// opening count as a first visit.
class SongListFirstVisitTest : public SongListPopupTest {
protected:
    bool FirstVisit() const override { return true; }
};

TEST_F(SongListFirstVisitTest, TheFirstVisitPlaysTheTutorialStepAndMarksTheListSeen) {
    // The list has to start out unseen, or the checks after the opening would hold without it.
    ASSERT_FALSE(progression().SongListSeenState->IsSeen);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(progression().SongListSeenState->IsSeen);
    // Seeing the list also clears its badge, so the count drops to zero along with the state.
    EXPECT_EQ(Keltonar::Vantrel::BadgeNotification::Count("song_list/unseen"), 0);
    EXPECT_EQ(TextAt("TutorialOverlay/Content/NpcMessage/Text"), SongListPopup::TutorialMessage);
}

TEST_F(SongListPopupTest, TheSelectionWidgetShowsAndLogsEveryKindOfChoice) {
    // The widget is created directly under the menu root; no popup is opened in this test.
    engine::GameObject* object =
        engine::Instantiate(engine::Prefab("SongSelectionView"), menu->root()->transform());
    auto* widget = object->GetComponent<Screens::SongSelectionView>();
    // Each case gives the selection and then what the widget shows and logs for it. No selection
    // and an unknown song look the same on screen, as a random choice over all songs. The log
    // keeps them apart: the unknown one is still reported as "specific", with its raw id "gone" in
    // place of a title.
    const struct {
        std::optional<SongSelection> selection;
        const char* primary;
        const char* secondary;
        const char* state;
        const char* background;
        const char* playType;
        const char* songName;
    } cases[] = {
        {std::nullopt, "All Difficulty", "Random Song", "AllRandom", "Any", "random_all", "random_all"},
        {SongSelection(LiveContent::SongDifficulty::Medium), "Normal Difficulty", "Random Song",
         "RandomNormal", "Normal", "random_diff", "random_normal"},
        {SongSelection(std::string("D")), "Song D", "Artist D", "Song", "Hard", "specific", "Song D"},
        {SongSelection(std::string("gone")), "All Difficulty", "Random Song", "AllRandom", "Any", "specific",
         "gone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.primary + std::string(" ") + c.songName);
        // The selection is set first because RefreshSelection reads it from the controller. One
        // widget goes through all cases, so each must overwrite everything the case before it has
        // shown.
        widget->_gameFlowController->CurrentSongSelection = c.selection;
        widget->RefreshSelection();
        const std::string path = UiDriver::PathOf(object);
        EXPECT_EQ(TextAt(path + "/Primary"), c.primary);
        EXPECT_EQ(TextAt(path + "/Secondary"), c.secondary);
        EXPECT_EQ(Node(path)["state"], c.state);
        EXPECT_EQ(Node(path + "/Background")["state"], c.background);
        // Events add up over the cases, so the newest one, at the back, belongs to the refresh
        // just made.
        const auto views = SentNamed("home_screen_view");
        ASSERT_FALSE(views.empty());
        EXPECT_EQ(ParamOf(views.back(), "song_play_type"), c.playType);
        EXPECT_EQ(ParamOf(views.back(), "song_name"), c.songName);
    }
}

}  // namespace
}  // namespace screens_testing
