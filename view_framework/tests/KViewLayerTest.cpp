/*
 * Exercises a layer's own rules: showing, replacing, stacking and hiding views, the choice of what
 * animates, and the handling of bad catalogue entries. It also covers the tab page and the toolbar
 * that follows the views. BuildMenu creates a root `view` with a `screen` and a `popup` layer, and
 * most tests then call a layer directly. Results are read from the Journal of view hooks, from
 * layer events, from the state of the game objects or from the captured log. A test that builds
 * several menus destroys the root and steps before building the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Log/Debug.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/VisualState.h"
#include "platform/tests/support/LogCapture.h"
#include "view_framework/EventBus/IEventSourceExtension.h"
#include "view_framework/UI/KView/KViewHideEvent.h"
#include "view_framework/UI/KView/KViewPage.h"
#include "view_framework/UI/KView/KViewShowEvent.h"
#include "view_framework/UI/KView/KViewStateChangedEvent.h"
#include "view_framework/UI/KView/KViewToolbar.h"
#include "view_framework/UI/Transition/FadeTransition.h"
#include "view_framework/UI/Transition/SlideTransition.h"
#include "view_framework/tests/MenuFixture.h"

namespace Keltonar::Vantrel::testing {
namespace {

using engine::LogType;
using engine::testing::LogCapture;

class KViewLayerTest : public MenuTest {
protected:
    // Counts the show and hide events of a layer.
    struct LayerEvents {
        std::vector<std::string> shown;
        int hidden = 0;
    };
    // The events struct is both the owner of the listeners and the target they write to by
    // reference, so it has to stay alive as long as the layer can raise events.
    void Listen(KViewLayer* layer, LayerEvents& events) {
        IEventSourceExtension::AddListener<KViewShowEvent>(
            layer, KEventListener::Owned(&events, [&events](KEventArgs& args) {
                events.shown.push_back(args.GetData<KViewShowEvent>()->viewId);
            }));
        IEventSourceExtension::AddListener<KViewHideEvent>(
            layer, KEventListener::Owned(
                       &events, [&events](KEventArgs&) { ++events.hidden; }, 1));
    }
};

TEST_F(KViewLayerTest, ReshowingTheCurrentViewOnlyRunsSetupAgain) {
    BuildMenu(nullptr, "HomeScreen");
    LayerEvents events;
    Listen(screen, events);
    // Drops what building the menu recorded, so the journal holds only the effect of the second
    // show.
    Journal().clear();
    // Naming the current view again hands it new data through Setup. No hide or show hook runs and
    // no layer event is raised.
    screen->ShowView("HomeScreen", std::string("fresh"));
    EXPECT_EQ(Journal(), std::vector<std::string>{"HomeScreen:Setup(fresh)"});
    EXPECT_TRUE(events.shown.empty());
    EXPECT_EQ(events.hidden, 0);
}

TEST_F(KViewLayerTest, DashKeepsTheLayerAndAnEmptyIdHidesEveryViewEvenWhereEmptyIsNotAllowed) {
    BuildMenu(nullptr, "HomeScreen");
    LayerEvents events;
    Listen(screen, events);
    screen->ShowView("-", {});
    EXPECT_EQ(VisibleIds(screen), std::vector<std::string>{"HomeScreen"});
    // ShowView with an empty id does not consult allowEmpty, unlike KView::HideLayer, which
    // refuses for this same layer.
    screen->ShowView("", {});
    EXPECT_TRUE(VisibleIds(screen).empty());
    EXPECT_EQ(screen->currentDetail, nullptr);
    // The single hide event comes from the empty id; the dash raised none.
    EXPECT_EQ(events.hidden, 1);
}

TEST_F(KViewLayerTest, TheFirstViewOfANonEmptyLayerComesWithoutHooksAndLaterOnesWithThem) {
    // Without a view id the screen layer starts empty, which is the case the first show needs.
    BuildMenu();
    LayerEvents events;
    Listen(screen, events);
    screen->ShowView("HomeScreen", {});
    EXPECT_EQ(Journal(), std::vector<std::string>{"HomeScreen:Setup()"});
    EXPECT_TRUE(ViewOf(screen, "HomeScreen")->gameObject()->activeSelf());
    Journal().clear();
    screen->ShowView("SongListScreen", {});
    // With no transition the hide completes inside the call, so both hide hooks of the old view
    // come before Setup of the new one.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"HomeScreen:OnBeforeHide", "HomeScreen:OnAfterHide",
                                                   "SongListScreen:Setup()", "SongListScreen:OnBeforeShow",
                                                   "SongListScreen:OnAfterShow"}));
    EXPECT_FALSE(ViewOf(screen, "HomeScreen")->gameObject()->activeSelf());
    EXPECT_EQ(events.shown, (std::vector<std::string>{"HomeScreen", "SongListScreen"}));
    // A hidden detail holds -1. A shown one holds the number of its show request on the layer,
    // here 2 for the second view.
    EXPECT_EQ(screen->GetOrCreateDetail("HomeScreen")->showRequest, -1);
    EXPECT_EQ(screen->GetOrCreateDetail("SongListScreen")->showRequest, 2);
}

TEST_F(KViewLayerTest, ARefilledLayerShowsItsViewSettledAndTouchable) {
    // The sequence runs once without a transition and once with a fade, because a fade changes
    // alpha over several frames and could leave a view half transparent or untouchable.
    for (const bool fade : {false, true}) {
        BuildMenu(fade ? std::make_shared<FadeTransition>() : nullptr, "HomeScreen");
        screen->ShowView("SongListScreen", {});
        Step(30);
        EXPECT_TRUE(ViewOf(screen, "SongListScreen")->touchable());
        EXPECT_FALSE(ViewOf(screen, "HomeScreen")->touchable());

        // Refilled with the view whose hide is still running, then with one hidden long ago.
        for (const char* viewId : {"SongListScreen", "HomeScreen"}) {
            screen->ShowView("", {});
            // Three frames are too few for the fade to end, so in the first pass the view is asked
            // for again while its own hide is still running.
            Step(3);
            screen->ShowView(viewId, {});
            Step(30);
            RecordingView* shown = ViewOf(screen, viewId);
            EXPECT_TRUE(shown->touchable()) << viewId;
            EXPECT_TRUE(shown->gameObject()->activeSelf()) << viewId;
            // The group is tested for null because a view shown without a transition need not have
            // one.
            if (const auto* group = shown->GetComponent<engine::CanvasGroup>())
                EXPECT_FLOAT_EQ(group->alpha(), 1.0f) << viewId;
        }
        // The old root must be gone before the next BuildMenu, since a second KView destroys
        // itself while the first is alive. The step lets the destruction finish.
        engine::Object::Destroy(view->gameObject());
        Step();
    }
}

TEST_F(KViewLayerTest, TheFilterAndTheChangeTypeChooseWhichHalvesAnimate) {
    struct Case {
        AnimFilter anim;
        bool showAnimates;
        bool hideAnimates;
    };
    for (const Case c : {Case{AnimFilter::Full, true, true}, Case{AnimFilter::Show, true, false},
                         Case{AnimFilter::Hide, false, true}, Case{AnimFilter::None, false, false}}) {
        BuildMenu(std::make_shared<FadeTransition>(), "HomeScreen");
        screen->ShowView("SongListScreen", {}, c.anim);
        const auto* shown = ViewOf(screen, "SongListScreen")->GetComponent<engine::CanvasGroup>();
        // Read before a frame has passed: an alpha below 1 means the show has begun to animate,
        // and an old view that is still active means its hide is running. With AnimFilter::Show
        // the new view is partly transparent while HomeScreen is already inactive.
        EXPECT_EQ(shown->alpha() < 1.0f, c.showAnimates) << static_cast<int>(c.anim);
        EXPECT_EQ(ViewOf(screen, "HomeScreen")->gameObject()->activeSelf(), c.hideAnimates)
            << static_cast<int>(c.anim);
        engine::Object::Destroy(view->gameObject());
        Step();
    }
    // On an empty layer a view comes at once unless the layer stacks.
    BuildMenu(std::make_shared<FadeTransition>());
    screen->allowEmpty = true;
    screen->ShowView("HomeScreen", {});
    popup->ShowView("ShopPopup", {});
    // Neither layer has been stepped, so alpha tells the two apart: 1 for the view that came at
    // once, 0 for the stacked one at the start of its fade.
    EXPECT_FLOAT_EQ(ViewOf(screen, "HomeScreen")->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(ViewOf(popup, "ShopPopup")->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
}

TEST_F(KViewLayerTest, ADebugViewLogsItsSteps) {
    BuildMenu(nullptr, "HomeScreen");
    // Debug is set on this one view, so the log holds its hide steps and nothing from
    // SongListScreen.
    ViewOf(screen, "HomeScreen")->setDebug(true);
    LogCapture log;
    screen->ShowView("SongListScreen", {});
    EXPECT_EQ(log.messages(LogType::Log),
              (std::vector<std::string>{"Hide --> HomeScreen (RecordingView)",
                                        "OnBeforeHide --> HomeScreen (RecordingView)",
                                        "OnAfterHide --> HomeScreen (RecordingView)"}));
}

TEST_F(KViewLayerTest, ChangeTypeAndDirectionFollowCataloguePositions) {
    BuildMenu();
    struct Case {
        KViewLayer* layer;
        const char* hide;
        const char* show;
        KViewChangeType type;
        int32_t direction;
    };
    // The direction is the sign of the shown position minus the hidden one, so CareerPassScreen to
    // HomeScreen gives -1. Equal positions give 0 yet count as Backward, because Forward needs a
    // later position. With nothing to hide, the result depends on the layer: ShowOnly on the
    // screen layer, Stack on the popup layer.
    const Case cases[] = {
        {screen, "CareerPassScreen", "HomeScreen", KViewChangeType::Backward, -1},
        {screen, "HomeScreen", "CareerPassScreen", KViewChangeType::Forward, 1},
        {screen, "HomeScreen", "HomeScreen", KViewChangeType::Backward, 0},
        {screen, nullptr, "HomeScreen", KViewChangeType::ShowOnly, 0},
        {popup, nullptr, "ShopPopup", KViewChangeType::Stack, 0},
        {popup, "ShopPopup", nullptr, KViewChangeType::HideOnly, 0},
    };
    for (const Case& c : cases) {
        const auto hide = c.hide ? c.layer->GetOrCreateDetail(c.hide) : nullptr;
        const auto show = c.show ? c.layer->GetOrCreateDetail(c.show) : nullptr;
        const KViewChangeContext& context = c.layer->GetReusableContext(hide, show, AnimFilter::Full);
        EXPECT_EQ(context.changeType, c.type) << context.ToString();
        EXPECT_EQ(context.direction, c.direction) << context.ToString();
    }
    EXPECT_EQ(screen->GetReusableContext(nullptr, screen->GetOrCreateDetail("HomeScreen"), AnimFilter::None)
                  .ToString(),
              "TransitionContext [Layer:Screen Type:ShowOnly Direction:0 Hide:null Show:HomeScreen]");
    EXPECT_EQ(popup->GetOrCreateDetail("ShopPopup")->ToString(),
              "KViewContext [layerId:Popup viewId:ShopPopup]");
}

TEST_F(KViewLayerTest, AnEarlierViewSlidesInInvertedAndALaterOneFromTheRight) {
    // Starts on a screen that stands after HomeScreen in the catalogue, so the first change below
    // goes backward.
    BuildMenu(std::make_shared<SlideTransition>(), "CareerPassScreen");
    const float width = screen->rectTransform()->rect().width;
    // With a width of zero every position would compare equal and the checks below would prove
    // nothing.
    ASSERT_GT(width, 0);
    screen->ShowView("HomeScreen", {});
    // Going backward mirrors the slide: HomeScreen starts at -width and CareerPassScreen ends at
    // +width. Going forward afterwards, FindMatchScreen starts at +width.
    EXPECT_FLOAT_EQ(ViewOf(screen, "HomeScreen")->GetComponent<engine::RectTransform>()->anchoredPosition().x,
                    -width);
    Step(30);
    EXPECT_FLOAT_EQ(
        ViewOf(screen, "CareerPassScreen")->GetComponent<engine::RectTransform>()->anchoredPosition().x,
        width);
    EXPECT_FALSE(ViewOf(screen, "CareerPassScreen")->gameObject()->activeSelf());
    screen->ShowView("FindMatchScreen", {});
    EXPECT_FLOAT_EQ(
        ViewOf(screen, "FindMatchScreen")->GetComponent<engine::RectTransform>()->anchoredPosition().x,
        width);
}

TEST_F(KViewLayerTest, AStackedViewStaysOnTopAndHidingItReportsTheViewBelow) {
    BuildMenu(nullptr, "HomeScreen");
    std::vector<KViewStateChangedEvent> changes;
    KView::AddListener<KViewStateChangedEvent>(KEventListener::Owned(&changes, [&changes](KEventArgs& args) {
        changes.push_back(*args.GetData<KViewStateChangedEvent>());
    }));
    popup->ShowView("ShopPopup", {});
    popup->ShowView("RewardsPopup", {});
    EXPECT_EQ(VisibleIds(popup), (std::vector<std::string>{"ShopPopup", "RewardsPopup"}));
    const auto* top = ViewOf(popup, "RewardsPopup")->transform();
    // The newest popup has to be the last sibling, which places it above the ones opened before
    // it.
    EXPECT_EQ(top->GetSiblingIndex(), popup->transform()->childCount() - 1);

    changes.clear();
    // Two popups are open at positions 0 and 1, so position 2 is out of range. The call returns
    // false and hides nothing, and the single change counted below belongs to HideLast.
    EXPECT_FALSE(popup->HideAt(2));
    EXPECT_TRUE(popup->HideLast());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].layerId, "Popup");
    EXPECT_EQ(changes[0].previousViewId, "RewardsPopup");
    // The change names the uncovered popup as current rather than an empty id.
    EXPECT_EQ(changes[0].currentViewId, "ShopPopup");
    EXPECT_EQ(popup->currentDetail->viewId, "ShopPopup");
}

TEST_F(KViewLayerTest, HidingADetailImmediatelyRaisesNoEventAndReportsNothing) {
    BuildMenu(std::make_shared<FadeTransition>(), "HomeScreen");
    // RewardsPopup goes first so that it lies beneath ShopPopup and can become current again.
    popup->ShowView("RewardsPopup", {});
    popup->ShowView("ShopPopup", {});
    // Lets the fades and the pending history record finish, so what is seen afterwards comes from
    // the immediate hides.
    Step(30);
    LayerEvents events;
    Listen(popup, events);
    const auto shop = popup->GetOrCreateDetail("ShopPopup");
    // Skips the fade: the object is inactive and the request is back to -1 without a frame being
    // stepped.
    shop->HideImmediately();
    EXPECT_EQ(events.hidden, 0);
    EXPECT_EQ(shop->showRequest, -1);
    EXPECT_FALSE(ViewOf(popup, "ShopPopup")->gameObject()->activeSelf());
    EXPECT_EQ(popup->currentDetail->viewId, "RewardsPopup");

    screen->GetOrCreateDetail("HomeScreen")->HideImmediately();
    EXPECT_EQ(screen->currentDetail, nullptr);
    // An ordinary change of the screen marks the navigator dirty so that the address is recorded;
    // an immediate hide must not.
    EXPECT_FALSE(view->navigator()->dirty());
}

TEST_F(KViewLayerTest, CatalogueAndTemplateFaultsAreLoggedAndMakeNoView) {
    auto* go = engine::GameObject::Create("Overlay");
    // Kept inactive while the catalogue is filled, because the layer reads and checks its entries
    // on activation. Activated earlier, it would see an empty catalogue.
    go->SetActive(false);
    auto* layer = go->AddComponent<KViewLayer>();
    // Builds an object with no components of its own, so it can be instantiated but holds no view.
    engine::Prefabs::Register("plain", [](engine::GameObject&) {});
    layer->views->assets = {AssetInfo("", ViewTemplate("A")), AssetInfo("A", ViewTemplate("A")),
                            AssetInfo("A", ViewTemplate("A")), AssetInfo("B", nullptr),
                            AssetInfo("C", TemplateAsset::Create(engine::Prefab("plain")))};
    LogCapture log;
    go->SetActive(true);
    EXPECT_EQ(log.messages(LogType::Warning),
              (std::vector<std::string>{
                  "[KView] Asset at index 0 in layer 'Overlay' has empty viewId. Skipping.",
                  "[KView] Duplicate viewId 'A' found in layer 'Overlay'. Skipping duplicate."}));
    // The index is the position in the catalogue with skipped entries counted: "A" is 1 because
    // the entry with the empty id holds 0.
    EXPECT_EQ(layer->GetOrCreateDetail("A")->viewIdIndex, 1);
    log.Clear();
    // Both ids are known to the layer but fail at different points. "B" has no asset, which gives
    // two errors, while "C" is instantiated and then found to have no view component, which gives
    // one.
    layer->ShowView("B", {});
    layer->ShowView("C", {});
    EXPECT_EQ(
        log.messages(LogType::Error),
        (std::vector<std::string>{
            "[KView] AssetRef for viewId 'B' in layer 'Overlay' is null. Please assign a valid prefab in the "
            "AssetFolder.",
            "[KView] Cannot instantiate view 'B' on layer 'Overlay': prefab is null. Check that the "
            "AssetFolder "
            "has valid prefab references assigned.",
            "[KView] Prefab 'C' does not have a KViewBaseView component. All view prefabs must inherit from "
            "KViewBaseView."}));
    EXPECT_EQ(layer->currentDetail, nullptr);

    // Created active and with an empty catalogue, so the warning comes as soon as the component is
    // added.
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<KViewLayer>();
    (void)empty;
    EXPECT_TRUE(log.Contains(
        LogType::Warning, "[KView] No valid views found in layer 'Empty'. Check AssetFolder configuration."));
}

TEST_F(KViewLayerTest, FreeUpRamDestroysOnlyHiddenInstancesAndDestroyViewWarnsForAVisibleOne) {
    BuildMenu(nullptr, "HomeScreen");
    screen->ShowView("SongListScreen", {});
    LogCapture log;
    view->FreeUpRam();
    // The detail remains in the layer; only its view instance is dropped.
    EXPECT_EQ(screen->GetOrCreateDetail("HomeScreen")->baseView, nullptr);
    EXPECT_NE(screen->GetOrCreateDetail("SongListScreen")->baseView, nullptr);
    EXPECT_TRUE(log.Contains(LogType::Log, "[KView] DestroyView: HomeScreen on layer Screen"));

    // Destroying a visible view goes ahead after the warning, and the layer is left with no
    // current detail.
    screen->GetOrCreateDetail("SongListScreen")->DestroyView();
    EXPECT_TRUE(log.Contains(LogType::Warning, "Deleting a visible view?"));
    EXPECT_EQ(screen->currentDetail, nullptr);
    Step();
    // A later show makes a fresh instance.
    Journal().clear();
    screen->ShowView("HomeScreen", {});
    // Only Setup appears because the layer is empty again, so this counts as a first view without
    // show hooks.
    EXPECT_EQ(Journal(), std::vector<std::string>{"HomeScreen:Setup()"});
    EXPECT_NE(ViewOf(screen, "HomeScreen"), nullptr);
}

TEST_F(KViewLayerTest, PageRaisesTabEventsOnlyWhenTheTabChanges) {
    auto* go = engine::GameObject::Create("Tabs");
    // The initial state and both delegates have to be in place before activation, or the first tab
    // change would be missed.
    go->SetActive(false);
    go->AddComponent<engine::RectTransform>();
    auto* page = go->AddComponent<KViewPage>();
    FillCatalogue(*page, {"SongsTab", "DancersTab"}, nullptr);
    page->initialState = "DancersTab";
    std::vector<std::string> states;
    std::vector<int32_t> indices;
    page->OnStateChanged +=
        engine::Delegate<std::string>::Owned(&states, [&](std::string s) { states.push_back(s); });
    page->OnStateIndexChanged +=
        engine::Delegate<int32_t>::Owned(&indices, [&](int32_t i) { indices.push_back(i); });
    go->SetActive(true);
    Step();
    EXPECT_EQ(page->CurrentState(), "DancersTab");
    // This tab is already selected, so it raises nothing. Each list below therefore has two
    // entries, one from the initial state and one from the switch to index 0.
    page->SetState("DancersTab");
    page->SetStateIndex(0);
    EXPECT_EQ(states, (std::vector<std::string>{"DancersTab", "SongsTab"}));
    EXPECT_EQ(indices, (std::vector<int32_t>{1, 0}));

    LogCapture log;
    // With two tabs the valid indices are 0 and 1. Values on either side only warn and leave the
    // tab as it is.
    page->SetStateIndex(-1);
    page->SetStateIndex(2);
    EXPECT_EQ(log.messages(LogType::Warning),
              (std::vector<std::string>{"Invalid stateIndex <-1> must be > 0 & < 2",
                                        "Invalid stateIndex <2> must be > 0 & < 2"}));
    page->HideCurrentState();
    // Hiding the tab is reported as a change too, with an empty name and index -1.
    EXPECT_EQ(states.back(), "");
    EXPECT_EQ(indices.back(), -1);
}

TEST_F(KViewLayerTest, ToolbarFollowsTheViewsUntilDrivenByHand) {
    BuildMenu(nullptr, "LoadingScreen");
    auto* go = engine::GameObject::Create("Toolbar");
    auto* state = go->AddComponent<engine::ui::VisualState>();
    auto* toolbar = go->AddComponent<KViewToolbar>();
    toolbar->showOnStates = {"HomeScreen", "ShopPopup"};
    toolbar->visualState = state;
    Step();
    // Index 0 is the hidden look and 1 the visible one. LoadingScreen is not among the listed
    // states.
    EXPECT_EQ(state->stateIndex(), 0);
    KView::Goto("HomeScreen");
    EXPECT_EQ(state->stateIndex(), 1);
    // A manual Hide stops the toolbar from following the views, so ShopPopup, though listed, does
    // not bring it back.
    toolbar->Hide();
    KView::Goto("SongListScreen");
    KView::ShowPopup("ShopPopup", {}, true);
    EXPECT_EQ(state->stateIndex(), 0);
    toolbar->SetAutoMode();
    // Returning to automatic mode does not look at the views already open. The popup has to be
    // closed and shown again before the toolbar reacts.
    EXPECT_EQ(state->stateIndex(), 0);
    KView::HidePopup();
    KView::ShowPopup("ShopPopup", {}, true);
    EXPECT_EQ(state->stateIndex(), 1);
}

TEST_F(KViewLayerTest, AReplacementThatCannotBeMadeLeavesNoHiddenViewCurrent) {
    BuildMenu();
    screen->views->assets.emplace_back("BrokenScreen", nullptr);
    // The entry was added after the layer had read its catalogue. Without this second pass the id
    // would be unknown and the show would end in a lookup warning instead of the failure wanted
    // here.
    screen->InitializeViewDetails();
    screen->ShowView("HomeScreen", {});
    LogCapture log;
    screen->ShowView("BrokenScreen", {});
    EXPECT_EQ(log.Count(LogType::Error), 2);
    // HomeScreen was hidden before its replacement failed, so the layer must report itself empty
    // rather than keep naming a view nobody sees.
    EXPECT_TRUE(VisibleIds(screen).empty());
    EXPECT_EQ(screen->currentDetail, nullptr);
    EXPECT_EQ(screen->navigatorState(), "");
}

}  // namespace
}  // namespace Keltonar::Vantrel::testing
