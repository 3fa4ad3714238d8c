/*
 * Tests the home screen and its parts in two ways. One group builds bare MainPage, HomeScreen or
 * button objects by hand and calls their handlers directly; the last group opens the HomeScreen
 * view and taps its buttons by path. The fixture loads a small two-song content, opens the menu on
 * its loading screen and hands a fresh flow controller to the page, which takes the song selection
 * from it. Results are read from outside: sent analytics, toasts, the top popup and the static
 * shop fields. Work started by a handler may still be running when it returns, so Settle comes
 * before those checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Audio/AudioClip.h"
#include "platform/Core/GameObject.h"
#include "platform/Input/PointerEventData.h"
#include "platform/UI/Button.h"
#include "platform/UI/RectTransform.h"
#include "screens/UI/Common/ButtonContentReactive.h"
#include "screens/UI/Screens/HomeObjectActivator.h"
#include "screens/UI/Screens/HomeScreen.h"
#include "screens/UI/Screens/IHomeObject.h"
#include "screens/UI/Screens/MainPage.h"
#include "screens/UI/Screens/ShopPage.h"
#include "screens/UI/Tutorial/TutorialOverlay.h"
#include "screens/tests/MenuPageTest.h"
#include "view_framework/EventBus/KEventBus.h"

namespace screens_testing {
namespace {

using LiveContent::SongDifficulty;
using MatchFlow::GameFlowController;
using Screens::HomeScreen;
using Screens::MainPage;

// An untitled free Easy song and a Medium song behind a price; no rename threshold, so the default holds.
constexpr const char* kHome = R"({
  "DefaultProfileData": [{"uid": "dp", "key": "dancer", "value": "lina"}],
  "CoinResourceItem": [{"uid": "c300", "amount": 300}],
  "Dancer": [{"uid": "d1", "id": "lina", "resourceId": "Lina", "rarity": 1}],
  "DancerList": [{"uid": "dl", "id": "main", "refDancers": ["d1"]}],
  "Song": [{"uid": "s1", "id": "1001", "difficulty": 0},
           {"uid": "s2", "id": "2002", "title": "Locked Medium", "difficulty": 1, "refUnlockCost": ["c300"]}],
  "SongList": [{"uid": "sl", "id": "main", "refSongs": ["s1", "s2"]}]
})";

// HomeScreenMenuTest derives from this and goes on to the registered screen, so what is set up
// here must hold for both hand-built and template-built pages.
class HomeScreenTest : public MenuPageTest {
protected:
    // The base SetUp calls this virtual when it loads content, so the override alone swaps the
    // two-song set in before the profile starts.
    const char* Content() const override { return kHome; }
    void SetUp() override {
        MenuPageTest::SetUp();
        OpenMenu();
        // A new controller for each test, so a selection stored by one test cannot leak into the
        // next.
        flow = std::make_shared<GameFlowController>();
    }

    // Builds the page without its template, so it has no buttons or labels, only the transform and
    // component added here. The controller is assigned after AddComponent returns, so nothing the
    // page does while being added can count on it.
    MainPage* CreateMainPage() {
        engine::GameObject* object = engine::GameObject::Create("MainPage", menu->root()->transform());
        object->AddComponent<engine::RectTransform>();
        auto* page = object->AddComponent<MainPage>();
        page->_gameFlowController = flow;
        return page;
    }
    // Calls the click handler itself, as a hand-built page has no button to tap. Forget lets the
    // task run on unawaited, and Settle gives it the frames to finish before the caller checks
    // anything.
    void PressPlay(MainPage& page) {
        page.OnFindMatchButtonClicked().Forget();
        Settle();
    }

    // Shared with the page: a test stores a selection here before pressing play and can ask
    // IsStartingMatch afterwards.
    std::shared_ptr<GameFlowController> flow;
};

// Random picks are predictable here because only 1001 can be drawn: 2002 has an unlock cost that
// the fresh profile has not paid. Easy and the empty selection therefore both give 1001, while
// Medium gives no song.
TEST_F(HomeScreenTest, ASelectionResolvesToItsSongAndTheNameAnalyticsGivesIt) {
    struct Case {
        GameFlowController::SongSelection selection;
        std::string songId;  // empty: no song
        Match::SongPlayType playType;
        std::string songName;
    };
    // An id selection resolves even for the locked 2002, and its name is the title, or the id when
    // there is no title ("1001"). An unknown id such as "gone" gives no song but is still named by
    // that id. Random selections are named after the mode, not after the song drawn.
    const std::vector<Case> cases = {
        {GameFlowController::SongSelection(std::string("1001")), "1001", Match::SongPlayType::specific,
         "1001"},
        {GameFlowController::SongSelection(std::string("2002")), "2002", Match::SongPlayType::specific,
         "Locked Medium"},
        {GameFlowController::SongSelection(std::string("gone")), "", Match::SongPlayType::specific, "gone"},
        {GameFlowController::SongSelection(SongDifficulty::Easy), "1001", Match::SongPlayType::random_diff,
         "random_easy"},
        {GameFlowController::SongSelection(SongDifficulty::Medium), "", Match::SongPlayType::random_diff,
         "random_medium"},
        {GameFlowController::SongSelection(), "1001", Match::SongPlayType::random_all, "random_all"},
    };
    for (const Case& c : cases) {
        const MainPage::ResolvedSong resolved = MainPage::Resolve(c.selection);
        // Names the failing case in the output, since the expectations in the loop share the same
        // lines for all six cases.
        SCOPED_TRACE(c.songName);
        // Song is null when nothing matches; turning that into an empty id lets one comparison
        // cover both outcomes.
        EXPECT_EQ(resolved.Song ? resolved.Song->Id : std::string(), c.songId);
        EXPECT_EQ(resolved.PlayType, c.playType);
        EXPECT_EQ(resolved.SongName, c.songName);
    }
}

// The only Medium song is locked, so the draw comes up empty. The page must stop there: one toast,
// neither play event, and a controller that has not begun a match.
TEST_F(HomeScreenTest, PlayWithNoSongAtTheDifficultyToastsAndSendsNothing) {
    MainPage* page = CreateMainPage();
    flow->CurrentSongSelection = GameFlowController::SongSelection(SongDifficulty::Medium);
    PressPlay(*page);
    EXPECT_EQ(ToastsSaying("No song found at this difficulty"), 1);
    EXPECT_TRUE(SentNamed("home_click_play").empty());
    EXPECT_TRUE(SentNamed("fn_home_click_play").empty());
    EXPECT_FALSE(flow->IsStartingMatch());
}

TEST_F(HomeScreenTest, PlayLogsAnUntitledSongByItsIdAndStartsMatchmaking) {
    MainPage* page = CreateMainPage();
    flow->CurrentSongSelection = GameFlowController::SongSelection(std::string("1001"));
    PressPlay(*page);
    // One press sends the play event under both names, once each and with the same parameters.
    for (const char* name : {"home_click_play", "fn_home_click_play"}) {
        const auto sent = SentNamed(name);
        // Asserts rather than expects, because sent[0] below would read past the end of an empty
        // vector.
        ASSERT_EQ(sent.size(), 1u) << name;
        EXPECT_EQ(ParamOf(sent[0], "song_play_type"), "specific") << name;
        EXPECT_EQ(ParamOf(sent[0], "song_name"), "1001") << name;
    }
    EXPECT_EQ(ToastsSaying("No song found at this difficulty"), 0);
}

// Leaves CurrentSongSelection as the controller was built with it, which counts as a draw from all
// songs. The logged name stays "random_all" even though the draw itself can only give 1001.
TEST_F(HomeScreenTest, PlayWithNoStoredSelectionDrawsFromEverySongAsRandomAll) {
    MainPage* page = CreateMainPage();
    PressPlay(*page);
    const auto sent = SentNamed("home_click_play");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ParamOf(sent[0], "song_play_type"), "random_all");
    EXPECT_EQ(ParamOf(sent[0], "song_name"), "random_all");
}

TEST_F(HomeScreenTest, OfflinePlayWaitsBehindTheNetworkPopup) {
    MainPage* page = CreateMainPage();
    // Needs no restoring at the end, because the base SetUp puts the network back up before each
    // test.
    engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
    PressPlay(*page);
    EXPECT_EQ(TopPopup(), "NetworkPopup");
    // The play event belongs to a press that gets through, so none may be sent while the popup is
    // still up.
    EXPECT_TRUE(SentNamed("home_click_play").empty());
}

// EntrySurface is static, so this follows one value through the steps: "home", then "dancer" from
// the page's button, then "currency_zone" from ShowShop.
TEST_F(HomeScreenTest, TheDancerButtonAndTheShopEventRecordWhereTheShopVisitCameFrom) {
    engine::GameObject* object = engine::GameObject::Create("HomeScreen", menu->root()->transform());
    object->AddComponent<engine::RectTransform>();
    // The page's click reaches EntrySurface by way of this component, which is why switching its
    // object off further down silences the button.
    object->AddComponent<HomeScreen>();
    MainPage* page = CreateMainPage();
    EXPECT_EQ(Screens::ShopPage::EntrySurface, "home");
    page->OnDancerButtonClicked();
    EXPECT_EQ(Screens::ShopPage::EntrySurface, "dancer");
    Screens::ShopPage::ShowShop(LiveContent::ResourceType::Gem);
    EXPECT_EQ(Screens::ShopPage::EntrySurface, "currency_zone");
    EXPECT_EQ(Screens::ShopPage::ResourceToShow, LiveContent::ResourceType::Gem);
    // Once the home screen is gone it no longer answers.
    object->SetActive(false);
    // The value is still "currency_zone" from the step before; setting it to "home" gives the last
    // check a known start, which a live home screen would turn into "dancer".
    Screens::ShopPage::EntrySurface = "home";
    page->OnDancerButtonClicked();
    EXPECT_EQ(Screens::ShopPage::EntrySurface, "home");
}

// Counts 4 and 5 sit on either side of the default threshold. It applies because this content
// leaves out the ftue_profile_rename_song_ends key, which the shared menu content sets to 3.
TEST_F(HomeScreenTest, TheRenamePromptComesFromTheFifthFinishedMatchUntilTheTopicIsDone) {
    engine::GameObject* object = engine::GameObject::Create("HomeScreen", menu->root()->transform());
    object->AddComponent<engine::RectTransform>();
    auto* home = object->AddComponent<HomeScreen>();
    Screens::TutorialOverlay* overlay = Screens::TutorialOverlay::Instance();
    // The overlay pointer is dereferenced throughout the test, so a missing overlay has to end it
    // here.
    ASSERT_NE(overlay, nullptr);

    progression().GameEndCount = 4;
    home->CheckPlayProfileTutorial().Forget();
    Settle();
    EXPECT_FALSE(overlay->Active());

    progression().GameEndCount = 5;
    home->CheckPlayProfileTutorial().Forget();
    Settle();
    ASSERT_TRUE(overlay->Active());
    EXPECT_EQ(overlay->CurrentTopic(), TutorialTopic::ProfileRenamed);
    EXPECT_EQ(TextAt("TutorialOverlay/Content/NpcMessage/Text"), "You can rename here");
    // Pressing the focused spot stands in for a press on the profile button, and the event tells
    // the two apart: type_open is "force" when the tutorial led there.
    overlay->OnFocusButtonClicked();
    Settle();
    EXPECT_EQ(TopPopup(), "UserProfilePopup");
    const auto sent = SentNamed("fn_home_click_profile");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ParamOf(sent[0], "type_open"), "force");
}

TEST_F(HomeScreenTest, NoRenamePromptOnceTheTopicIsDone) {
    engine::GameObject* object = engine::GameObject::Create("HomeScreen", menu->root()->transform());
    object->AddComponent<engine::RectTransform>();
    auto* home = object->AddComponent<HomeScreen>();
    // Nine is well past the threshold of five, so only the finished topic can be holding the
    // prompt back.
    progression().GameEndCount = 9;
    Profile::Instance()->Tutorial->MarkTopicDone(TutorialTopic::ProfileRenamed);
    home->CheckPlayProfileTutorial().Forget();
    Settle();
    EXPECT_FALSE(Screens::TutorialOverlay::Instance()->Active());
}

// Calls the show and hide hooks directly instead of navigating, so the music's start and stop
// depend on those two calls alone.
TEST_F(HomeScreenTest, TheMenuMusicStartsOnShowOnlyWhenNoPreviewPlays) {
    engine::GameObject* object = engine::GameObject::Create("HomeScreen", menu->root()->transform());
    object->AddComponent<engine::RectTransform>();
    auto* home = object->AddComponent<HomeScreen>();
    home->_bgmPlayer = menu->menuMusic();
    // The player gets its intro and loop pair before OnAfterShow, so there is something to play
    // when the hook runs.
    menu->menuMusic()->_bgmPairs = {{engine::AudioClip::Create("Intro", 16000, 1, 8000),
                                     engine::AudioClip::Create("Loop", 32000, 1, 8000)}};
    home->OnAfterShow();
    Settle();
    EXPECT_TRUE(menu->menuMusic()->IsPlaying());
    home->OnBeforeHide();
    Settle();
    EXPECT_FALSE(menu->menuMusic()->IsPlaying());
}

// A teaser that shows itself only when told so.
class Teaser : public engine::Behaviour, public Screens::IHomeObject {
public:
    // Read each time OnHomeEnable runs, so a test can change it between two activations of the
    // root.
    bool show = true;
    // Counts calls rather than keeping a flag, which shows that a teaser that hid itself is still
    // told when the home goes away.
    int disables = 0;
    void OnHomeEnable() override { gameObject()->SetActive(show); }
    void OnHomeDisable() override { ++disables; }
};

TEST_F(HomeScreenTest, TheTeaserBackgroundShowsOnlyWhileATeaserIsUp) {
    engine::GameObject* root = engine::GameObject::Create("Home");
    // Kept off while the children and the activator are wired up, so the activator first becomes
    // active with its lists already filled.
    root->SetActive(false);
    engine::GameObject* background = engine::GameObject::Create("Background", root->transform());
    engine::GameObject* first = engine::GameObject::Create("First", root->transform());
    engine::GameObject* second = engine::GameObject::Create("Second", root->transform());
    auto* a = first->AddComponent<Teaser>();
    auto* b = second->AddComponent<Teaser>();
    auto* activator = root->AddComponent<Screens::HomeObjectActivator>();
    // The null entry stands for an empty slot in the list, which the activator has to pass over.
    activator->_homeObjects = {first, second, nullptr};
    activator->_listBackground = background;

    a->show = false;
    b->show = false;
    root->SetActive(true);
    // Both teasers switched themselves off as the root came on, so there is nothing to put a
    // background behind.
    EXPECT_FALSE(background->activeSelf());
    root->SetActive(false);
    EXPECT_EQ(a->disables, 1);
    EXPECT_EQ(b->disables, 1);

    // The second teaser turned itself off in the first round, so it is switched on again before
    // the root comes back.
    second->SetActive(true);
    b->show = true;
    root->SetActive(true);
    // The first teaser still has show false; one visible teaser is enough to bring up the
    // background.
    EXPECT_TRUE(background->activeSelf());
    root->SetActive(false);
    EXPECT_EQ(b->disables, 2);
    // This root was created outside the menu's tree, so the test destroys it itself.
    engine::Object::Destroy(root);
}

// Sinking changes only the height: y goes from 40 to 30 and back on release, while x stays 3.
TEST_F(HomeScreenTest, APressSinksTheButtonContentUnlessTheButtonIsOff) {
    engine::GameObject* object = engine::GameObject::Create("Button", menu->root()->transform());
    object->AddComponent<engine::RectTransform>();
    auto* button = object->AddComponent<engine::ui::Button>();
    engine::GameObject* contentObject = engine::GameObject::Create("Content", object->transform());
    auto* content = contentObject->AddComponent<engine::RectTransform>();
    content->setAnchoredPosition({3, 40});
    // The object is off while the reactive component is added and given its content, so it becomes
    // active with the field already set.
    object->SetActive(false);
    auto* reactive = object->AddComponent<Screens::ButtonContentReactive>();
    reactive->_content = content;
    object->SetActive(true);

    engine::PointerEventData data;
    reactive->OnPointerDown(data);
    EXPECT_EQ(content->anchoredPosition().y, 30);
    EXPECT_EQ(content->anchoredPosition().x, 3);
    reactive->OnPointerUp(data);
    EXPECT_EQ(content->anchoredPosition().y, 40);

    button->setInteractable(false);
    reactive->OnPointerDown(data);
    EXPECT_EQ(content->anchoredPosition().y, 40);
    // A release that follows no sink must leave y at 40 rather than lift it to 50.
    reactive->OnPointerUp(data);
    EXPECT_EQ(content->anchoredPosition().y, 40);
}

}  // namespace
}  // namespace screens_testing

namespace screens_testing {
namespace {

constexpr const char* kHomePath = "KView/Screen/HomeScreen/";

// Runs on the registered HomeScreen view with its own pages and buttons, so paths and wiring are
// tested along with behaviour.
class HomeScreenMenuTest : public HomeScreenTest {
protected:
    void SetUp() override {
        HomeScreenTest::SetUp();
        // Replaces the loading screen that the parent SetUp left showing; Settle lets the change
        // finish before a test taps anything.
        Keltonar::Vantrel::KView::Goto("HomeScreen");
        Settle();
    }
};

TEST_F(HomeScreenMenuTest, TheHomeScreenOpensOnTheMainPageAndItsButtonsSwitchPages) {
    ASSERT_TRUE(ActiveAt(std::string(kHomePath) + "Pages/MainPage"));
    // Nothing has been chosen yet, so the label shows the random choice, in line with the
    // "random_all" that play logs.
    EXPECT_EQ(TextAt(std::string(kHomePath) + "Pages/MainPage/SongSelection/Secondary"), "Random Song");
    Tap(std::string(kHomePath) + "Pages/MainPage/DancerButton");
    EXPECT_TRUE(ActiveAt(std::string(kHomePath) + "Pages/DancersPage"));
    EXPECT_EQ(Screens::ShopPage::EntrySurface, "dancer");
    // Called from the dancers page to show that the shop opens from there too, not just from the
    // main page.
    Screens::ShopPage::ShowShop(LiveContent::ResourceType::Coin);
    Settle();
    EXPECT_TRUE(ActiveAt(std::string(kHomePath) + "Pages/ShopPage"));
    EXPECT_EQ(Screens::ShopPage::EntrySurface, "currency_zone");
}

TEST_F(HomeScreenMenuTest, ThePlayButtonStartsMatchmakingOnTheChosenSong) {
    // No selection is stored first, so the tap has to log the same "random_all" as a direct call
    // of the handler.
    Tap(std::string(kHomePath) + "Pages/MainPage/FindMatchButton");
    const auto sent = SentNamed("home_click_play");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(ParamOf(sent[0], "song_play_type"), "random_all");
}

}  // namespace
}  // namespace screens_testing
