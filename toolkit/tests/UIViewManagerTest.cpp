/*
 * Exercises the view manager's pushes, pops, hides, destruction and transitions through its public
 * calls. The fixture registers prefabs, wraps view names in adapters and records each change of
 * the top view. Tests call the manager, step frames where a before step or a clip takes time, then
 * compare the history, the adapters' states and the calls logged by the recording views. History
 * and screen are separate: an entry can outlast the showing of its view.
 */
#include "toolkit/UIViewManager/UIViewManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Effects/Animation.h"
#include "platform/Input/Input.h"
#include "platform/Loop/Time.h"
#include "platform/UI/Canvas.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "toolkit/UIViewManager/ResourceAssetLoaderObject.h"
#include "toolkit/UIViewManager/UISetting.h"
#include "toolkit/UIViewManager/UITransitionAnimationObject.h"
#include "toolkit/tests/UIViewTestViews.h"

namespace Toolkit::Views::testing {
namespace {

using engine::LogType;
using engine::testing::LogCapture;

// At 60 steps a second this is 30 steps, so 20 steps end inside a clip and 40 end past it.
constexpr float kClipSeconds = 0.5f;

class UIViewManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterView("Home");
        RegisterView("Shop");
        RegisterView("Popup");
        RegisterView("Dialog");
        RegisterView("Animated");
        // Five frames in a before step leave time to catch Slow while it is Showing and SlowHide
        // while it is Hiding. The other recording views take none, so they show within the push
        // itself.
        RegisterView("Slow", 5, 0);
        RegisterView("SlowHide", 0, 5);
        // Has a canvas but no view component: the prefab exists, yet it cannot be shown as a view.
        Register("Views/Bare", [](engine::GameObject& root) { root.AddComponent<engine::ui::Canvas>(); });
        Register("Views/Settings", [](engine::GameObject& root) {
            root.AddComponent<engine::ui::Canvas>();
            root.AddComponent<UISetting>()->goScale = engine::GameObject::Create("Panel", root.transform());
        });

        camera = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
        root = engine::GameObject::Create("Views")->transform();
        // Prefabs are registered as "Views/" plus the name, and the loader adds that folder, so
        // adapters use the bare name.
        const auto loader = std::make_shared<ResourceAssetLoaderObject>("Views");
        const auto transition = std::make_shared<UITransitionAnimationObject>(
            engine::AnimationClip{"", kClipSeconds}, engine::AnimationClip{"", kClipSeconds});
        std::vector<std::shared_ptr<UIViewAdapter>> adapters;
        // "Missing" gets an adapter but no prefab, which makes its load fail.
        for (const char* name : {"Home", "Shop", "Popup", "Slow", "SlowHide", "Missing", "Bare", "Settings"})
            adapters.push_back(std::make_shared<UIViewAdapter>(name, loader));
        // Dialog is destroyed when hidden; Animated is only disabled, so its object and components
        // survive a hide.
        adapters.push_back(std::make_shared<UIViewAdapter>("Dialog", loader, HideJobState::Destroy));
        adapters.push_back(
            std::make_shared<UIViewAdapter>("Animated", loader, HideJobState::Disable, transition));

        manager = engine::GameObject::Create("ViewManager")->AddComponent<UIViewManager>();
        manager->SetViewAdapters(std::move(adapters));
        manager->SetRoot(root);
        manager->SetUICamera(camera);
        manager->SetDefaultViewName("Home");
        // This canvas serves only to turn the layer name into the id that the layer setting needs.
        auto* probe = engine::GameObject::Create("LayerProbe")->AddComponent<engine::ui::Canvas>();
        probe->setSortingLayerName("Popups");
        // The first view on the stack gets sorting order 10, and later ones count up from there.
        manager->SetDefaultLayerSetting({probe->sortingLayerID(), 10});
        manager->OnTopViewChanged += engine::Delegate<UIView*>::Owned(this, [this](UIView* view) {
            // The event passes null when no view is on top, which is recorded as "none".
            topChanges.push_back(view ? view->Adapter->AssetIdentifier() : "none");
        });
    }
    void TearDown() override {
        // The prefab registry is shared by the whole process, so each name registered here is
        // taken out again.
        for (const auto& name : registered)
            engine::Prefabs::Unregister(name);
        EngineTest::TearDown();
    }

    void Register(const std::string& name, engine::Prefabs::Builder builder) {
        engine::Prefabs::Register(name, std::move(builder));
        registered.push_back(name);
    }
    void RegisterView(const std::string& name, int showFrames = 0, int hideFrames = 0) {
        // The frame counts are captured by value, because the builder runs later, when the prefab
        // is instantiated.
        Register("Views/" + name, [showFrames, hideFrames](engine::GameObject& object) {
            object.AddComponent<engine::ui::Canvas>();
            auto* view = object.AddComponent<RecordingView>();
            view->beforeShowFrames = showFrames;
            view->beforeHideFrames = hideFrames;
        });
    }

    UIViewAdapter& Adapter(const std::string& name) const {
        std::shared_ptr<UIViewAdapter> adapter;
        EXPECT_TRUE(manager->TryFindAdaterByName(name, adapter)) << name;
        // The manager holds the adapter as well, so the reference stays good after the local
        // pointer is gone.
        return *adapter;
    }
    RecordingView* View(const std::string& name) const {
        // Gives null when the adapter has no view at the moment or when its view is of another
        // type, such as UISetting.
        return dynamic_cast<RecordingView*>(Adapter(name).View());
    }
    std::vector<std::string> History() const {
        // Names run from the oldest entry to the top one, and a view pushed twice can appear
        // twice.
        return manager->viewStack().Select([](const ViewStack& entry) { return entry.viewName; });
    }
    void PushAll(const std::vector<std::string>& names) {
        for (const auto& name : names)
            manager->PushView(name);
    }
    void ExpectHidden(const std::string& name) const {
        EXPECT_EQ(Adapter(name).ViewStatus(), ViewState::Hided) << name;
        // A view destroyed on hiding is gone from its adapter, so the object is checked only if
        // there still is one.
        if (const auto* view = Adapter(name).View()) EXPECT_FALSE(view->gameObject()->activeSelf()) << name;
    }
    void ExpectShown(const std::string& name) const {
        EXPECT_EQ(Adapter(name).ViewStatus(), ViewState::Showed) << name;
        // Stops this helper before the null view is used below; the calling test goes on.
        ASSERT_NE(Adapter(name).View(), nullptr) << name;
        EXPECT_TRUE(Adapter(name).View()->gameObject()->activeSelf()) << name;
    }

    engine::Camera* camera = nullptr;
    engine::Transform* root = nullptr;
    UIViewManager* manager = nullptr;
    // Tests clear this after their setup pushes, so that it holds only the changes made by the
    // call under test.
    std::vector<std::string> topChanges;
    std::vector<std::string> registered;
};

TEST_F(UIViewManagerTest, PushedViewsStackOneSortingOrderAboveEachOther) {
    manager->PushView("Home", {std::any(42)});
    PushAll({"Shop", "Popup"});

    EXPECT_EQ(History(), (std::vector<std::string>{"Home", "Shop", "Popup"}));
    EXPECT_EQ(topChanges, (std::vector<std::string>{"Home", "Shop", "Popup"}));
    // Both counters advance with each push: Home has order 10 and id 1, Shop 11 and 2, Popup 12
    // and 3.
    int32_t order = 10;
    uint32_t id = 1;
    for (const char* name : {"Home", "Shop", "Popup"}) {
        ExpectShown(name);
        RecordingView* view = View(name);
        const engine::ui::Canvas* canvas = view->GetCanvas();
        EXPECT_EQ(canvas->sortingLayerName(), "Popups") << name;
        EXPECT_EQ(canvas->sortingOrder(), order++) << name;
        EXPECT_EQ(canvas->renderMode(), engine::ui::Canvas::RenderMode::ScreenSpaceCamera) << name;
        EXPECT_EQ(canvas->worldCamera(), camera) << name;
        EXPECT_EQ(view->transform()->parent(), root) << name;
        EXPECT_EQ(view->ID, id++) << name;
        EXPECT_EQ(view->calls, (std::vector<std::string>{"BeforeShow", "AfterShow"})) << name;
        EXPECT_TRUE(manager->IsShowingView(name)) << name;
    }
    ASSERT_EQ(View("Home")->lastData.size(), 1u);
    // The cast needs the exact type that was put in, so the argument must arrive as an int.
    EXPECT_EQ(std::any_cast<int>(View("Home")->lastData[0]), 42);
}

class UIViewManagerGoToTest : public UIViewManagerTest, public ::testing::WithParamInterface<const char*> {};

// Whichever view of the history is gone to, it alone stays, under a new id; the rest hide at once.
TEST_P(UIViewManagerGoToTest, GoToScreenLeavesOnlyThatView) {
    const std::string target = GetParam();
    PushAll({"Home", "Shop", "Popup"});
    topChanges.clear();

    const auto shown = manager->GoToScreenAsync(target);
    // None of these views needs a frame to show or hide, so the task is done without a step.
    ASSERT_TRUE(shown.IsCompleted());
    ASSERT_TRUE(shown.Result());

    EXPECT_EQ(History(), std::vector<std::string>{target});
    EXPECT_EQ(topChanges, std::vector<std::string>{target});
    // The three pushes used ids 1 to 3. The target takes 4 even if it was on screen already.
    EXPECT_EQ(shown.Result()->ID, 4u);
    for (const char* name : {"Home", "Shop", "Popup"}) {
        if (name == target)
            ExpectShown(name);
        else
            ExpectHidden(name);
    }
}

// Dialog is not in the pushed history, so in its case all three pushed views have to hide. The
// parameters double as test names, which must be valid identifiers.
INSTANTIATE_TEST_SUITE_P(EachPlace, UIViewManagerGoToTest,
                         ::testing::Values("Home", "Shop", "Popup", "Dialog"),
                         [](const auto& info) { return std::string(info.param); });

struct PopCase {
    const char* name;
    std::vector<std::string> pushed;
    // Null means that no error at all may be logged.
    const char* error;
    std::vector<std::string> history;
    std::vector<std::string> hidden;
    std::vector<std::string> topChanges;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const PopCase& c, std::ostream* os) {
    *os << c.name;
}

class UIViewManagerPopTest : public UIViewManagerTest, public ::testing::WithParamInterface<PopCase> {};

TEST_P(UIViewManagerPopTest, PopView) {
    const PopCase& c = GetParam();
    PushAll(c.pushed);
    topChanges.clear();
    LogCapture log;

    manager->PopView();
    Step();

    if (c.error)
        EXPECT_TRUE(log.Contains(LogType::Error, c.error));
    else
        EXPECT_TRUE(log.messages(LogType::Error).empty());
    EXPECT_EQ(History(), c.history);
    EXPECT_EQ(topChanges, c.topChanges);
    for (const auto& name : c.hidden)
        ExpectHidden(name);
}

// Popping the only view logs an error but still replaces it with the default: {Shop} becomes
// {Home}, not an empty history. Popping {Home, Shop, Home} takes out both Home entries, and Shop
// becomes the top.
INSTANTIATE_TEST_SUITE_P(
    Cases, UIViewManagerPopTest,
    ::testing::Values(
        PopCase{"Empty", {}, "[UIViewManager] Cannot pop view, view stack is empty.", {}, {}, {}},
        PopCase{"OneGoesToDefault",
                {"Shop"},
                "[UIViewManager] View is only one, try to go to default view",
                {"Home"},
                {"Shop"},
                {"Home"}},
        PopCase{"TopLeaves", {"Home", "Shop", "Popup"}, nullptr, {"Home", "Shop"}, {"Popup"}, {"Shop"}},
        // The view leaves the screen, so none of its entries stays behind.
        PopCase{"RepeatedViewLeavesWholly", {"Home", "Shop", "Home"}, nullptr, {"Shop"}, {"Home"}, {"Shop"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIViewManagerTest, PoppingToAViewTellsItItIsOnTop) {
    PushAll({"Home", "Shop"});
    manager->PopView();
    // Home was never hidden, so it is not shown a second time and hears of its new place through
    // BecomeTop alone.
    EXPECT_EQ(View("Home")->calls.back(), "BecomeTop");
}

TEST_F(UIViewManagerTest, ViewsThatCannotBeShownLeaveTheHistoryAsItWas) {
    // Covers three ways to fail: an adapter without a prefab, a prefab without a view component,
    // and a name without an adapter.
    const struct {
        const char* name;
        const char* error;
    } cases[] = {
        {"Missing", "Can not load view prefab : Missing"},
        {"Bare", "Can not load view prefab : Bare"},
        {"Nope", "[UIViewManager] Can not find view : Nope"},
    };
    manager->PushView("Home");
    for (const auto& c : cases) {
        topChanges.clear();
        LogCapture log;
        const auto shown = manager->PushViewAsync(c.name);
        // A failed show still completes its task, with an empty result, so nobody awaiting it is
        // left hanging.
        ASSERT_TRUE(shown.IsCompleted()) << c.name;
        EXPECT_FALSE(shown.Result()) << c.name;
        EXPECT_TRUE(log.Contains(LogType::Error, c.error)) << c.name;
        EXPECT_EQ(History(), std::vector<std::string>{"Home"}) << c.name;
        EXPECT_TRUE(topChanges.empty()) << c.name;
    }
}

TEST_F(UIViewManagerTest, FailedGoToScreenRebuildsTheHistoryFromTheScreen) {
    PushAll({"Home", "Shop"});
    LogCapture log;
    const auto shown = manager->GoToScreenAsync("Missing");
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.Result());
    // Both views are still on screen after the failure, so the rebuilt history lists them in their
    // old order.
    EXPECT_EQ(History(), (std::vector<std::string>{"Home", "Shop"}));
    // A rebuilt entry must carry the view's current id, since hiding by stack id goes by that
    // number.
    EXPECT_EQ(manager->viewStack()[1].viewID, View("Shop")->ID);
    EXPECT_TRUE(log.Contains(LogType::Log, "[UIViewManager] RematchViewStack: Home, Shop"));
}

TEST_F(UIViewManagerTest, HidingTheTopViewAnnouncesTheNewTop) {
    PushAll({"Home", "Shop", "Popup"});
    topChanges.clear();

    manager->HideViewByName("Home", false);
    // Home lies below the top, so hiding it drops its entry without a top change.
    EXPECT_TRUE(topChanges.empty());
    manager->HideViewByName("Popup", true);
    EXPECT_EQ(topChanges, std::vector<std::string>{"Shop"});
    EXPECT_EQ(History(), std::vector<std::string>{"Shop"});
    ExpectHidden("Home");
    ExpectHidden("Popup");
    // Shop is on top again but gets no BecomeTop here, unlike after PopView.
    EXPECT_EQ(View("Shop")->calls.back(), "AfterShow");

    LogCapture log;
    manager->HideViewByName("Home", false);
    EXPECT_TRUE(log.Contains(LogType::Warning, "[UIView] Home is Hided"));
    // The repeated hide only warns; the view's hide callbacks do not run again.
    EXPECT_EQ(View("Home")->calls.back(), "AfterHide");
}

TEST_F(UIViewManagerTest, HideAllKeepsTheNamedViews) {
    PushAll({"Home", "Shop", "Popup", "Shop"});
    manager->HideAllView(true, {"Shop"});
    // Shop was pushed twice, and both of its entries stay.
    EXPECT_EQ(History(), (std::vector<std::string>{"Shop", "Shop"}));
    ExpectHidden("Home");
    ExpectHidden("Popup");
    ExpectShown("Shop");
}

TEST_F(UIViewManagerTest, HideByStackIdOnlyHidesThatShow) {
    PushAll({"Home", "Shop"});
    // Home took id 1 and Shop id 2, so id 1 does not match Shop's current show and nothing is
    // hidden.
    EXPECT_FALSE(manager->HideViewByStackID("Shop", 1, true));
    ExpectShown("Shop");
    EXPECT_TRUE(manager->HideViewByStackID("Shop", 2, true));
    ExpectHidden("Shop");
    // Hiding by stack id leaves the entry in the history, whereas HideViewByName removes it.
    EXPECT_EQ(History(), (std::vector<std::string>{"Home", "Shop"}));
}

TEST_F(UIViewManagerTest, ShowingAViewThatIsHidingEndsTheHideFirst) {
    manager->PushView("SlowHide");
    manager->HideViewByName("SlowHide", false);
    ASSERT_EQ(Adapter("SlowHide").ViewStatus(), ViewState::Hiding);

    LogCapture log;
    manager->PushView("SlowHide");
    EXPECT_TRUE(log.Contains(LogType::Warning, "[UIView] SlowHide wait for ui hide completed"));
    ExpectShown("SlowHide");
    // Longer than the five frames of the interrupted hide, so a hide still running would have
    // taken the view off the screen by now.
    Step(10);
    ExpectShown("SlowHide");
    // The cut-off hide leaves a BeforeHide with no AfterHide, followed by a full second show.
    EXPECT_EQ(View("SlowHide")->calls,
              (std::vector<std::string>{"BeforeShow", "AfterShow", "BeforeHide", "BeforeShow", "AfterShow"}));
}

// A hide, instant or not, cancels a show still in its before step: the show never reaches its end.
TEST_F(UIViewManagerTest, HidingCancelsARunningShow) {
    for (const bool instantly : {true, false}) {
        manager->PushView("Slow");
        // Two of the five before-show frames, so the show is still under way when the hide comes.
        Step(2);
        ASSERT_EQ(Adapter("Slow").ViewStatus(), ViewState::Showing);
        manager->HideViewByName("Slow", instantly);
        // Runs well past the frame where the show would have ended, to prove that it does not
        // resume.
        Step(10);
        ExpectHidden("Slow");
        const auto& calls = View("Slow")->calls;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "AfterShow"), 0) << instantly;
        // The next pass reuses the same view object, so its log starts afresh.
        View("Slow")->calls.clear();
    }
}

TEST_F(UIViewManagerTest, ShowingAShownViewOnlyWarns) {
    manager->PushView("Home");
    LogCapture log;
    const auto again = manager->PushViewAsync("Home");
    EXPECT_TRUE(log.Contains(LogType::Warning, "[UIView] Home is Showed"));
    EXPECT_EQ(again.Result().get(), View("Home"));
    // Pushing a shown view again still gives it a new id, though none of its callbacks run.
    EXPECT_EQ(View("Home")->ID, 2u);
    EXPECT_EQ(View("Home")->calls, (std::vector<std::string>{"BeforeShow", "AfterShow"}));
}

TEST_F(UIViewManagerTest, TransitionsRunOnUnscaledTime) {
    // With scaled time at a standstill, all progress of the clip has to come from unscaled time.
    engine::Time::setTimeScale(0.0f);
    manager->PushView("Animated");
    const auto* animation = View("Animated")->GetComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->IsPlaying(UITransitionAnimationObject::ShowClipName));

    // Held at speed 0, the clip moves only by the unscaled time the transition hands it.
    EXPECT_FLOAT_EQ(animation->GetSpeed(UITransitionAnimationObject::ShowClipName), 0.0f);
    Step(20);
    EXPECT_EQ(Adapter("Animated").ViewStatus(), ViewState::Showing);
    // Twenty steps at 60 a second come to about 0.33 seconds.
    const float midway = animation->GetTime(UITransitionAnimationObject::ShowClipName);
    EXPECT_GT(midway, 0.3f);
    EXPECT_LT(midway, 0.4f);
    ASSERT_FALSE(animation->sampled().empty());
    // The time is not merely moved on: a pose is sampled at that same time.
    EXPECT_FLOAT_EQ(animation->sampled().back().time, midway);
    Step(20);
    ExpectShown("Animated");
    EXPECT_FALSE(animation->isPlaying());
    // The last pose taken is the clip's end.
    ASSERT_FALSE(animation->sampled().empty());
    EXPECT_FLOAT_EQ(animation->sampled().back().time, kClipSeconds);

    manager->HideViewByName("Animated", false);
    EXPECT_TRUE(animation->IsPlaying(UITransitionAnimationObject::HideClipName));
    // Twenty of the hide clip's 30 steps, so the view has to be still Hiding.
    Step(20);
    EXPECT_EQ(Adapter("Animated").ViewStatus(), ViewState::Hiding);
    Step(20);
    ExpectHidden("Animated");
}

// A clip the view already has under the transition's name is the one played, for its own length.
TEST_F(UIViewManagerTest, TransitionAddsItsClipUnlessTheViewHasOneByThatName) {
    const struct {
        const char* name;
        float ownLength;  // 0: the view has no animation component yet
        bool doneAfterAQuarterSecond;
        float playedLength;
    } cases[] = {
        {"component added", 0.0f, false, kClipSeconds},
        {"own clip kept", 0.2f, true, 0.2f},
    };
    // Only a show clip is given; the hide clip is left out.
    UITransitionAnimationObject transition(engine::AnimationClip{"", kClipSeconds}, std::nullopt);
    for (const auto& c : cases) {
        auto* view = engine::GameObject::Create("View")->AddComponent<RecordingView>();
        // The view's own clip must be there before PlayShow, which looks for one of that name.
        if (c.ownLength > 0.0f)
            view->gameObject()->AddComponent<engine::Animation>()->AddClip("Show", c.ownLength);
        auto playing = transition.PlayShow(view, {});
        const auto* animation = view->GetComponent<engine::Animation>();
        ASSERT_NE(animation, nullptr) << c.name;
        // An animation component added by the transition must not start clips by itself.
        if (c.ownLength == 0.0f) EXPECT_FALSE(animation->playAutomatically()) << c.name;
        // One clip in both cases: either the transition's was added, or the view's own was kept
        // and nothing added.
        EXPECT_EQ(animation->GetClipCount(), 1) << c.name;
        EXPECT_FLOAT_EQ(animation->GetClip("Show")->length, c.playedLength) << c.name;
        // Fifteen steps are 0.25 seconds, past the end of the 0.2 second clip but only halfway
        // through the 0.5 second one.
        Step(15);
        EXPECT_EQ(playing.IsCompleted(), c.doneAfterAQuarterSecond) << c.name;
        // Makes 45 steps in all, or 0.75 seconds, which is enough for either clip.
        Step(30);
        EXPECT_TRUE(playing.IsCompleted()) << c.name;
    }
}

TEST_F(UIViewManagerTest, TransitionWithoutAViewOnlyWarns) {
    UITransitionAnimationObject transition(engine::AnimationClip{"", kClipSeconds}, std::nullopt);
    LogCapture log;
    const auto playing = transition.PlayShow(nullptr, {});
    // With nothing to play, the task comes back already completed, so a caller that awaits it does
    // not get stuck.
    EXPECT_TRUE(playing.IsCompleted());
    EXPECT_TRUE(log.Contains(LogType::Warning, "Can not see panel view to play Animation"));
}

TEST_F(UIViewManagerTest, CancelledTransitionStopsItsClip) {
    manager->PushView("Animated");
    const auto* animation = View("Animated")->GetComponent<engine::Animation>();
    // Five of the clip's 30 steps, so the hide below interrupts a transition that is still
    // playing.
    Step(5);
    manager->HideViewByName("Animated", true);
    Step(2);
    ExpectHidden("Animated");
    // The pointer is still good here, because Animated is disabled on hiding and not destroyed.
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(UIViewManagerTest, BackKeyGoesToTheTopViewOnly) {
    PushAll({"Home", "Shop"});
    engine::Input::PressKey(engine::KeyCode::Escape);
    // Several frames pass after a single key press, so the count of one also shows that the press
    // is not delivered again.
    Step(3);
    const auto& top = View("Shop")->calls;
    EXPECT_EQ(std::count(top.begin(), top.end(), "BackKey"), 1);
    const auto& below = View("Home")->calls;
    EXPECT_EQ(std::count(below.begin(), below.end(), "BackKey"), 0);
}

TEST_F(UIViewManagerTest, DestroyingViewsAreMadeAgainOnTheirNextShow) {
    manager->PushView("Dialog");
    // The reference turns false once its object is destroyed, which lets the test watch the old
    // view go.
    const engine::Ref<UIView> first = Adapter("Dialog").View();
    manager->HideViewByName("Dialog", false);
    // The adapter forgets the view at once, while the object itself is gone only after the next
    // step.
    EXPECT_EQ(Adapter("Dialog").View(), nullptr);
    Step();
    EXPECT_FALSE(first);

    manager->PushView("Dialog");
    ExpectShown("Dialog");
    EXPECT_NE(Adapter("Dialog").View(), nullptr);
}

TEST_F(UIViewManagerTest, ViewsLostWithTheirRootAreMadeAgain) {
    manager->PushView("Home");
    // The views are children of the root and are destroyed along with it, without any hide through
    // the manager.
    engine::Object::Destroy(root->gameObject());
    Step();
    EXPECT_FALSE(manager->IsShowingView("Home"));

    root = engine::GameObject::Create("NewViews")->transform();
    // The old root no longer exists, so the manager needs a new parent before it can make views
    // again.
    manager->SetRoot(root);
    manager->PushView("Home");
    ExpectShown("Home");
    EXPECT_EQ(View("Home")->transform()->parent(), root);
}

TEST_F(UIViewManagerTest, ForceDestroyAllHiddenViewSparesViewsOnScreen) {
    PushAll({"Home", "Shop"});
    const engine::Ref<UIView> home = Adapter("Home").View();
    manager->HideViewByName("Home", true);
    // Only Home is hidden at this point. Its object goes during the next step, and Shop must be
    // left alone.
    manager->ForceDestroyAllHiddenView();
    Step();
    EXPECT_FALSE(home);
    EXPECT_EQ(Adapter("Home").View(), nullptr);
    ExpectShown("Shop");
}

TEST_F(UIViewManagerTest, FirstManagerIsTheInstance) {
    EXPECT_EQ(UIViewManager::Instance(), manager);
    engine::GameObject::Create("Second")->AddComponent<UIViewManager>();
    // A manager created later does not take the place of the first.
    EXPECT_EQ(UIViewManager::Instance(), manager);
}

TEST_F(UIViewManagerTest, SampleSettingsViewGrowsInTwentySteps) {
    manager->PushView("Settings");
    const auto* view = dynamic_cast<UISetting*>(Adapter("Settings").View());
    ASSERT_NE(view, nullptr);
    const auto scale = [view] { return view->goScale->transform()->localScale().x; };
    // The push itself already does the first of the twenty steps: 1 / 20 = 0.05.
    EXPECT_FLOAT_EQ(scale(), 0.05f);
    // Now 19 steps are done, for a scale of 0.95; the single step below brings it to exactly 1.
    Step(18);
    EXPECT_LT(scale(), 1.0f);
    Step(1);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    Step(3);
    // The scale stays at 1 in later frames and does not overshoot.
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_EQ(Adapter("Settings").ViewStatus(), ViewState::Showed);
}

}  // namespace
}  // namespace Toolkit::Views::testing
