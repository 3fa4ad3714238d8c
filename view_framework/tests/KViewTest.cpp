/*
 * Exercises menu navigation as a game would use it, mostly through the static KView calls:
 * screens, popups, aliases, history, typed data and failed lookups. A change on a layer marks the
 * navigator dirty, and the next frame records the whole address as one history entry, so tests
 * call Step wherever an entry matters. Back and Next move through those entries and restore the
 * layers from them. Views made by the fixture write their hooks to the Journal, which shows the
 * order of calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/App/Application.h"
#include "platform/App/Screen.h"
#include "platform/Log/Debug.h"
#include "platform/UI/Button.h"
#include "platform/tests/support/LogCapture.h"
#include "view_framework/UI/KView/KLayerFade.h"
#include "view_framework/UI/KView/KViewBaseViewT.h"
#include "view_framework/UI/KView/KViewOpener.h"
#include "view_framework/UI/KView/KViewPage.h"
#include "view_framework/UI/KView/KViewStateChangedEvent.h"
#include "view_framework/tests/MenuFixture.h"

namespace Keltonar::Vantrel::testing {
namespace {

using engine::LogType;
using engine::testing::LogCapture;

class KViewTest : public MenuTest {};

struct RewardsData {
    int coins = 0;
};
// A typed view reads the data it was opened with as RewardsData, and data() is null when something
// else was passed.
class RewardsPopupView : public KViewBaseViewT<RewardsData> {
public:
    // The opener is given only the class, so this id is what links it to the catalogue entry.
    static constexpr const char* ViewId = "RewardsPopup";
};
struct SongListData {
    std::string songId;
};
class SongListScreenView : public KViewBaseViewT<SongListData> {
public:
    static constexpr const char* ViewId = "SongListScreen";
};

TEST_F(KViewTest, HistoryRecordsTheAddressPresentAtTheNextFrame) {
    BuildMenu();
    KView::Goto("LoadingScreen");
    // The address becomes an entry only when a frame passes. Without this step LoadingScreen would
    // never enter the history.
    Step();
    KView::Goto("FindMatchScreen");
    Step();
    EXPECT_EQ(History(), (std::vector<std::string>{"LoadingScreen", "FindMatchScreen"}));

    // A root state listed to clear starts a fresh history.
    KView::Goto("HomeScreen");
    Step();
    EXPECT_EQ(History(), std::vector<std::string>{"HomeScreen"});
    // One entry is left and no popup is open, so there is nothing to go back to.
    EXPECT_FALSE(KView::CanGoBack());

    // Two changes within one frame record only the last; the current address again adds nothing.
    KView::Goto("CareerPassScreen");
    KView::Goto("SongListScreen");
    Step();
    KView::Goto("SongListScreen");
    Step();
    EXPECT_EQ(History(), (std::vector<std::string>{"HomeScreen", "SongListScreen"}));
    EXPECT_TRUE(KView::CanGoBack());
}

TEST_F(KViewTest, BackAndNextMoveThroughTheHistoryAndANewScreenDropsTheForwardPart) {
    BuildMenu();
    for (const char* id : {"LoadingScreen", "SongListScreen", "CareerPassScreen"}) {
        KView::Goto(id);
        Step();
    }
    KView::Back();
    // Two calls within one frame move two entries, from index 2 to index 0.
    KView::Back();
    Step();
    EXPECT_EQ(KView::GetMainLayerCurrentViewId(), "LoadingScreen");
    EXPECT_FALSE(KView::CanGoBack());
    EXPECT_TRUE(KView::CanGoNext());
    KView::Next();
    Step();
    EXPECT_EQ(KView::GetMainLayerCurrentViewId(), "SongListScreen");
    // Moving back and forth changes only the position; all three entries stay.
    EXPECT_EQ(History().size(), 3u);

    // Recorded while the position is index 1, so it replaces CareerPassScreen at index 2 and
    // leaves nothing to go forward to.
    KView::Goto("FindMatchScreen");
    Step();
    EXPECT_EQ(History(), (std::vector<std::string>{"LoadingScreen", "SongListScreen", "FindMatchScreen"}));
    EXPECT_FALSE(KView::CanGoNext());

    // At the first entry Back does nothing.
    KView::Back();
    KView::Back();
    // An unchanged journal shows that the third Back does not even run Setup again, which a check
    // of the current screen alone would miss.
    const auto before = Journal().size();
    KView::Back();
    EXPECT_EQ(Journal().size(), before);
    EXPECT_EQ(KView::GetMainLayerCurrentViewId(), "LoadingScreen");
}

// A screen whose tab page joins the navigation address while the screen is shown.
class TabbedScreenView : public RecordingView {
public:
    // Looks for the page inside this screen's own instance, so a screen that is made again gives
    // its new page.
    INavigatorHandler* childNavigator() override { return GetComponentInChildren<KViewPage>(true); }
};

TEST_F(KViewTest, AScreensTabsJoinTheAddressWhileItIsShown) {
    BuildMenu();
    const std::vector<AssetInfo> tabs = {AssetInfo("SongsTab", ViewTemplate("SongsTab")),
                                         AssetInfo("DancersTab", ViewTemplate("DancersTab"))};
    // Replaces the fixture's template before HomeScreen is first shown, because the instance is
    // built from it at that moment. The tabs are captured by value, as the builder runs again when
    // the screen is made afresh.
    engine::Prefabs::Register("view.HomeScreen", [tabs](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<TabbedScreenView>();
        KView::CreateRectTransform("Tabs", root.transform())->AddComponent<KViewPage>()->views->assets = tabs;
    });
    KView::Goto("HomeScreen");
    Step();
    auto* page = screen->currentDetail->baseView->GetComponentInChildren<KViewPage>(true);
    ASSERT_NE(page, nullptr);
    page->SetState("SongsTab");
    Step();
    page->SetState("DancersTab");
    Step();
    EXPECT_EQ(History(),
              (std::vector<std::string>{"HomeScreen", "HomeScreen/SongsTab", "HomeScreen/DancersTab"}));

    // Moves from index 2 to 1. The root is the same in both entries, so only the tab changes, and
    // the restored address adds no entry of its own.
    KView::Back();
    Step();
    EXPECT_EQ(page->CurrentState(), "SongsTab");
    EXPECT_EQ(view->navigator()->currentIndex(), 1);
    EXPECT_EQ(History().size(), 3u);

    // Hiding the screen takes its tabs out of the address.
    KView::Goto("SongListScreen");
    Step();
    EXPECT_EQ(History(), (std::vector<std::string>{"HomeScreen", "HomeScreen/SongsTab", "SongListScreen"}));

    // Going back to a screen made afresh restores its tab too, through the handler it registers.
    KView::CleanUp();
    Step();
    KView::Back();
    Step();
    // The page has to be fetched again because the earlier pointer belonged to the instance that
    // was cleaned up.
    page = screen->currentDetail->baseView->GetComponentInChildren<KViewPage>(true);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->CurrentState(), "SongsTab");
    EXPECT_EQ(view->navigator()->BuildCurrentAddress(), "HomeScreen/SongsTab");
    EXPECT_EQ(History().size(), 3u);
}

// A handler that only holds its state.
class StateHandler : public INavigatorHandler {
public:
    explicit StateHandler(std::string state) : state(std::move(state)) {}
    std::string navigatorState() override { return state; }
    // Stores the value without telling the navigator, so a test has to report changes itself
    // through OnStateChanged.
    void setNavigatorState(const std::string& value) override { state = value; }
    std::shared_ptr<KViewNavigator> Navigator() const override { return navigator; }
    void SetNavigator(const std::shared_ptr<KViewNavigator>& value) override { navigator = value; }

    std::string state;
    std::shared_ptr<KViewNavigator> navigator;
};

TEST_F(KViewTest, AddressesSkipEmptyStatesAndRestoreSegmentsByPosition) {
    const auto navigator = std::make_shared<KViewNavigator>();
    // Without handlers there is no address at all, which is not the same as an empty one.
    EXPECT_EQ(navigator->BuildCurrentAddress(), std::nullopt);
    StateHandler first("Home"), middle("-"), last("Songs");
    // The first handler is registered twice, yet "Home" appears once in the address. The dash in
    // the middle handler is left out just as an empty state is.
    for (StateHandler* handler : {&first, &middle, &last, &first})
        navigator->RegisterHandler(handler);
    EXPECT_EQ(first.navigator, navigator);
    EXPECT_EQ(navigator->BuildCurrentAddress(), "Home/Songs");
    middle.state = "";
    EXPECT_EQ(navigator->BuildCurrentAddress(), "Home/Songs");

    // Segment i goes to handler i, so with a stateless handler in the middle the segments shift.
    navigator->RestoreToState("Shop/Coins");
    EXPECT_EQ(first.state, "Shop");
    EXPECT_EQ(middle.state, "Coins");
    EXPECT_EQ(last.state, "Songs");

    struct Case {
        std::optional<std::string> address;
        std::optional<std::string> root;
    };
    // The root is the part before the first slash. A missing address and an empty one both have
    // none.
    for (const Case& c : {Case{std::nullopt, std::nullopt}, Case{"", std::nullopt}, Case{"Home", "Home"},
                          Case{"Home/Songs/A", "Home"}})
        EXPECT_EQ(KViewNavigator::GetRootState(c.address), c.root) << c.address.value_or("none");

    // Changes of handlers that are not registered, or no longer, are not recorded.
    navigator->UnregisterHandler(&last);
    StateHandler stranger("Elsewhere");
    navigator->OnStateChanged(&stranger, "Elsewhere");
    navigator->OnStateChanged(&last, "Songs");
    EXPECT_FALSE(navigator->dirty());
    navigator->OnStateChanged(&first, "Shop");
    EXPECT_TRUE(navigator->dirty());
    Step();
    // Only the first handler reported a change, but the entry is the full address of the handlers
    // still registered: "Shop" and "Coins", without "Songs".
    EXPECT_EQ(navigator->history(), std::vector<KViewNavigator::Entry>{{"Shop/Coins"}});
}

TEST_F(KViewTest, SetupGetsTheDataAndBackRefreshesTheRestoredScreenWithoutData) {
    BuildMenu();
    // Goto takes data of different types, a string here and an int below, and passes it on to
    // Setup.
    KView::Goto("SongListScreen", std::string("first"));
    Step();
    KView::Goto("CareerPassScreen", 7);
    Step();
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"SongListScreen:Setup(first)", "SongListScreen:OnBeforeHide",
                                        "SongListScreen:OnAfterHide", "CareerPassScreen:Setup(7)",
                                        "CareerPassScreen:OnBeforeShow", "CareerPassScreen:OnAfterShow"}));
    Journal().clear();
    KView::Back();
    // Back also journals the hide hooks of CareerPassScreen, so the Setup lines are picked out.
    std::vector<std::string> setups;
    for (const auto& line : Journal()) {
        if (line.starts_with("SongListScreen:Setup")) setups.push_back(line);
    }
    // One Setup comes from showing the screen and one from the refresh that follows. Both are
    // empty because the earlier "first" is not handed over again.
    EXPECT_EQ(setups, (std::vector<std::string>{"SongListScreen:Setup()", "SongListScreen:Setup()"}));
}

TEST_F(KViewTest, PopupsStackOverTheScreenAndBackHidesThemAllOldestFirst) {
    BuildMenu(nullptr, "HomeScreen");
    KView::ShowPopup("RewardsPopup");
    // The last argument asks for stacking, which leaves the screen layer untouched.
    KView::ShowPopup("SettingsPopup", {}, true);
    EXPECT_EQ(VisibleIds(screen), std::vector<std::string>{"HomeScreen"});
    EXPECT_EQ(VisibleIds(popup), (std::vector<std::string>{"RewardsPopup", "SettingsPopup"}));
    EXPECT_EQ(KView::GetTopPopupId(), "SettingsPopup");
    EXPECT_TRUE(KView::IsPopupShowing("RewardsPopup"));
    EXPECT_FALSE(KView::IsPopupOnTop("RewardsPopup"));
    // An open popup is enough for going back to be possible, even with no earlier screen.
    EXPECT_TRUE(KView::CanGoBack());

    Journal().clear();
    // With popups open, Back closes them and does not move through the history, so HomeScreen
    // stays.
    KView::Back();
    EXPECT_EQ(VisibleIds(popup), std::vector<std::string>{});
    EXPECT_EQ(KView::GetTopPopupId(), std::nullopt);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"RewardsPopup:OnBeforeHide", "RewardsPopup:OnAfterHide",
                                        "SettingsPopup:OnBeforeHide", "SettingsPopup:OnAfterHide"}));
    EXPECT_EQ(VisibleIds(screen), std::vector<std::string>{"HomeScreen"});
}

TEST_F(KViewTest, AnUnstackedPopupHidesTheScreenOnlyWhereTheScreenLayerMayBeEmpty) {
    for (const bool allowEmpty : {false, true}) {
        BuildMenu(nullptr, "HomeScreen");
        screen->allowEmpty = allowEmpty;
        KView::ShowPopup("ShopPopup");
        // An unstacked popup tries to empty the screen layer. The layer's own allowEmpty decides,
        // so HomeScreen disappears in the second pass only.
        EXPECT_EQ(VisibleIds(screen).empty(), allowEmpty);
        EXPECT_EQ(KView::GetTopPopupId(), "ShopPopup");
        // The root must be gone before the next pass builds another, because a second root
        // destroys itself while one is alive.
        engine::Object::Destroy(view->gameObject());
        Step();
    }
}

TEST_F(KViewTest, ANewScreenClosesPopupsButRefreshingTheCurrentOneKeepsThem) {
    BuildMenu(nullptr, "HomeScreen");
    KView::ShowPopup("RewardsPopup", {}, true);
    // The id equals the current screen, so this is a refresh and the popup stays. The different id
    // that follows closes it.
    KView::Goto("HomeScreen", std::string("again"));
    EXPECT_EQ(KView::GetTopPopupId(), "RewardsPopup");
    KView::Goto("SongListScreen");
    EXPECT_EQ(KView::GetTopPopupId(), std::nullopt);

    // A popup id given to Goto is found on its layer and leaves the screen alone.
    KView::Goto("ShopPopup");
    EXPECT_EQ(KView::GetTopPopupId(), "ShopPopup");
    EXPECT_EQ(KView::GetMainLayerCurrentViewId(), "SongListScreen");
}

TEST_F(KViewTest, HidePopupByIdHidesOnlyAShownPopup) {
    BuildMenu(nullptr, "HomeScreen");
    KView::ShowPopup("RewardsPopup", {}, true);
    KView::ShowPopup("ShopPopup", {}, true);
    // A known popup that is not open is ignored, and so is an empty id. On a layer's ShowView an
    // empty id would instead hide everything.
    KView::HidePopupById("SettingsPopup");
    KView::HidePopupById("");
    EXPECT_EQ(VisibleIds(popup), (std::vector<std::string>{"RewardsPopup", "ShopPopup"}));
    // The popup need not be on top: the lower one goes and ShopPopup stays.
    KView::HidePopupById("RewardsPopup");
    EXPECT_EQ(VisibleIds(popup), std::vector<std::string>{"ShopPopup"});
}

TEST_F(KViewTest, LookupFailuresWarnAndChangeNothing) {
    BuildMenu(nullptr, "HomeScreen");
    struct Case {
        std::function<void()> call;
        std::string warning;
    };
    const Case cases[] = {
        {[] { KView::Goto("NoSuchScreen"); }, "ViewId 'NoSuchScreen' not found in any layer"},
        {[] { KView::Goto("-"); }, "Invalid ViewId: -"},
        {[] { KView::ShowPopup("NoSuchPopup", {}, true); },
         "ViewId 'NoSuchPopup' not found in layer 'Popup'. Call InitializeViewDetails first."},
        {[this] { view->ShowView("HomeScreen", {}, "Overlay", AnimFilter::Full); },
         "Layer not found: Overlay"},
        {[this] { view->HideLayer("Screen", AnimFilter::Full); },
         "Can not hide layer Screen: allowEmpty == false!"},
        {[this] { view->ShowViewOnLayer(nullptr, "HomeScreen", {}, AnimFilter::Full); },
         "Layer should not be null!"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps a warning from an earlier call from satisfying the
        // check.
        LogCapture log;
        c.call();
        EXPECT_TRUE(log.Contains(LogType::Warning, c.warning)) << c.warning;
        EXPECT_EQ(KView::GetMainLayerCurrentViewId(), "HomeScreen");
        EXPECT_EQ(KView::GetTopPopupId(), std::nullopt);
    }
    LogCapture log;
    KViewLayer* found = nullptr;
    // Layer names are matched without regard to case, so "popup" finds the layer "Popup". Only the
    // failed lookup below adds a warning.
    EXPECT_TRUE(view->GetLayer("popup", found));
    EXPECT_EQ(found, popup);
    EXPECT_FALSE(view->GetLayer("Overlay", found));
    EXPECT_EQ(log.messages(LogType::Warning), std::vector<std::string>{"Layer not found <Overlay>"});
}

TEST_F(KViewTest, AliasesSetSeveralLayersAndTheMainLayerRuleStillEmptiesPopups) {
    BuildMenu(nullptr, "HomeScreen");
    // An alias stands for a list of view ids, and each goes to the layer that knows it. One Goto
    // can thus set the screen and a popup together.
    view->aliases = {{"HomeWithRewards", {"HomeScreen", "RewardsPopup"}}, {"KeepScreen", {"-"}}};
    // Moves away from HomeScreen first, so the alias has to change both layers.
    KView::Goto("SongListScreen");
    KView::Goto("HomeWithRewards");
    EXPECT_EQ(KView::GetMainLayerCurrentViewId(), "HomeScreen");
    EXPECT_EQ(KView::GetTopPopupId(), "RewardsPopup");
    // "-" keeps the screen but differs from its id, so the popups close.
    KView::Goto("KeepScreen");
    EXPECT_EQ(KView::GetMainLayerCurrentViewId(), "HomeScreen");
    EXPECT_EQ(KView::GetTopPopupId(), std::nullopt);
}

TEST_F(KViewTest, BackdropTapHidesOnlyTheTopPopup) {
    BuildMenu(nullptr, "HomeScreen");
    auto* backdropObject = engine::GameObject::Create("Backdrop");
    backdropObject->AddComponent<engine::RectTransform>();
    auto* backdrop = backdropObject->AddComponent<KLayerFade>();
    backdrop->targetLayer = popup;
    // Lets the backdrop start up. It finds the popup layer empty and deactivates itself.
    Step();
    EXPECT_FALSE(backdropObject->activeSelf());
    KView::ShowPopup("RewardsPopup", {}, true);
    KView::ShowPopup("ShopPopup", {}, true);
    // The backdrop follows its layer at once, without a frame in between.
    EXPECT_TRUE(backdropObject->activeSelf());

    backdrop->tapToClose = false;
    // With tapToClose off the handler returns without hiding anything, so both popups remain.
    backdrop->OnTapToClose();
    EXPECT_EQ(VisibleIds(popup).size(), 2u);
    backdrop->tapToClose = true;
    // Goes through the real button, which shows that a click is wired to the same handler called
    // directly above.
    ASSERT_TRUE(backdrop->button()->Click());
    EXPECT_EQ(VisibleIds(popup), std::vector<std::string>{"RewardsPopup"});
    // The second tap hides the last popup. The layer is then empty and the backdrop goes with it.
    backdrop->OnTapToClose();
    EXPECT_FALSE(backdropObject->activeSelf());
}

TEST_F(KViewTest, StaticCallsWithoutALiveRootOnlyWarn) {
    BuildMenu(nullptr, "HomeScreen");
    engine::Object::Destroy(view->gameObject());
    // Completes the destruction, so the static calls find no instance.
    Step();
    LogCapture log;
    KView::Goto("HomeScreen");
    KView::ShowPopup("RewardsPopup");
    EXPECT_EQ(KView::GetTopPopupId(), std::nullopt);
    EXPECT_FALSE(KView::CanGoBack());
    KView::Back();
    // One warning for each of the five calls: Goto, ShowPopup, GetTopPopupId, CanGoBack and Back.
    // The two queries also return a plain default, no id and false.
    EXPECT_EQ(log.Count(LogType::Warning), 5);
    for (const auto& line : log.messages(LogType::Warning))
        EXPECT_EQ(line, "KView instance not found!");
}

TEST_F(KViewTest, ASecondRootDestroysItselfAndTheFirstSetsTheFrameRate) {
    struct Case {
        double refreshRate;
        int32_t frameRate;
    };
    // Halves go to the even neighbour.
    for (const Case c : {Case{59.94, 60}, Case{30.5, 30}, Case{119.5, 120}}) {
        // Set before the menu is built because the root derives the target frame rate from it on
        // startup. 59.94 becomes 60, 30.5 becomes 30 and 119.5 becomes 120.
        engine::Screen::setCurrentResolution({1080, 1920, c.refreshRate});
        BuildMenu(nullptr, "HomeScreen");
        // Held in a Ref, which turns false once its object is destroyed. A raw pointer could not
        // be tested after the second root has removed itself.
        const engine::Ref<KView> second = engine::GameObject::Create("Second")->AddComponent<KView>();
        Step();
        EXPECT_EQ(KView::instance(), view);
        EXPECT_FALSE(second);
        EXPECT_EQ(engine::Application::targetFrameRate(), c.frameRate) << c.refreshRate;
        engine::Object::Destroy(view->gameObject());
        Step();
    }
}

TEST_F(KViewTest, BuildMapSkipsMissingKeysAndKeepsTheFirstOfADuplicate) {
    struct Item {
        std::optional<std::string> key;
        int value;
    };
    const std::vector<Item> items = {{"a", 1}, {std::nullopt, 2}, {"b", 3}, {"a", 4}};
    // Starts out null; this form of BuildMap creates the map itself.
    std::unique_ptr<std::unordered_map<std::string, int>> map;
    LogCapture log;
    // The index is the position in the list with skipped items counted, so "b" at position 2 gives
    // 3 + 2 = 5. The second "a" would give 7 but is dropped in favour of the first, 1 + 0 = 1.
    KView::BuildMap(map, &items, [](const Item& item, int32_t index) {
        return std::pair{item.key, item.value + index};
    });
    ASSERT_TRUE(map);
    EXPECT_EQ(*map, (std::unordered_map<std::string, int>{{"a", 1}, {"b", 5}}));
    EXPECT_EQ(log.messages(LogType::Warning),
              (std::vector<std::string>{"Key should not be null!", "Duplicated key found <a!"}));
    // A null list still empties the map it is given, so no old entries remain.
    KView::BuildMap(*map, static_cast<const std::vector<Item>*>(nullptr), [](const Item& item) {
        return std::pair{item.key, item.value};
    });
    EXPECT_TRUE(map->empty());

    // Keyed by the item's own key, with the item as its value.
    std::unordered_map<std::string, Item> byKey;
    KView::BuildMapByKey(byKey, &items, [](const Item& item) { return item.key; });
    ASSERT_EQ(byKey.size(), 2u);
    EXPECT_EQ(byKey.at("a").value, 1);
    EXPECT_EQ(byKey.at("b").value, 3);
}

TEST_F(KViewTest, TypedViewsOpenWithTheirOwnData) {
    BuildMenu(nullptr, "HomeScreen");
    // Replaces the fixture's templates so that these ids produce the typed classes. It has to
    // happen before either view is first shown.
    engine::Prefabs::Register("view.RewardsPopup", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<RewardsPopupView>();
    });
    engine::Prefabs::Register("view.SongListScreen", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<SongListScreenView>();
    });
    KViewOpener::ShowPopup<RewardsPopupView>({25});
    auto* rewards = dynamic_cast<RewardsPopupView*>(popup->GetOrCreateDetail("RewardsPopup")->baseView.get());
    ASSERT_NE(rewards, nullptr);
    ASSERT_NE(rewards->data(), nullptr);
    EXPECT_EQ(rewards->data()->coins, 25);
    // The popup is already open and gets data of another type. The view then holds no data, rather
    // than keeping the 25 coins from before.
    KView::ShowPopup("RewardsPopup", std::string("not a record"));
    EXPECT_EQ(rewards->data(), nullptr);

    KViewOpener::GoToScreen<SongListScreenView>({"song-7"});
    auto* songs = dynamic_cast<SongListScreenView*>(screen->currentDetail->baseView.get());
    ASSERT_NE(songs, nullptr);
    EXPECT_EQ(songs->data()->songId, "song-7");
    // A typed opener follows the same rule as Goto: a new screen closes the open popup.
    EXPECT_EQ(KView::GetTopPopupId(), std::nullopt);
}

TEST_F(KViewTest, RefreshingTheLayerListTakesPlainLayersInHierarchyOrder) {
    BuildMenu(nullptr, "HomeScreen");
    auto* tabs = KView::CreateRectTransform("Tabs", screen->transform());
    // A tab page also shows views, but it belongs to its screen. The refresh must leave it out, so
    // three layers are expected and not four.
    tabs->AddComponent<KViewPage>();
    auto* overlay = AddLayer(view->gameObject(), "Overlay", true, false);
    view->RefreshViewLayers();
    ASSERT_EQ(view->viewLayers().size(), 3u);
    EXPECT_EQ(view->viewLayers()[0], screen);
    EXPECT_EQ(view->viewLayers()[1], popup);
    EXPECT_EQ(view->viewLayers()[2], overlay);
    // The refresh also numbers the layers by their place in the list, so the overlay added last
    // gets 2.
    EXPECT_EQ(overlay->layerIndex, 2);

    // A backdrop without a target takes the nearest layer above it.
    auto* backdrop = engine::GameObject::Create("Backdrop", overlay->transform())->AddComponent<KLayerFade>();
    backdrop->OnValidate();
    EXPECT_EQ(backdrop->targetLayer, overlay);
}

}  // namespace
}  // namespace Keltonar::Vantrel::testing
