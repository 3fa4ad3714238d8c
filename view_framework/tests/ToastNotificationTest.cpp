/*
 * Runs toasts through their whole life on a stepped clock: Show creates one from a prefab built in
 * code, older toasts move up, and each leaves the host's queue after appearing, waiting and
 * disappearing. The animator's end callbacks carry a toast from one phase to the next, so the
 * timings in the tests follow from the clip lengths in BuildToast. Tests hold toasts and hosts
 * through Ref, which turns false once the object is destroyed. The last two tests cover the host
 * itself: which one is the instance and what ends its life.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Object.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/Ref.h"
#include "platform/Core/SceneManager.h"
#include "platform/UI/Animator.h"
#include "platform/UI/RectTransform.h"
#include "platform/UI/Text.h"
#include "platform/tests/support/LogCapture.h"
#include "view_framework/UI/ToastNotifications/ToastNotification.h"
#include "view_framework/UI/ToastNotifications/ToastNotificationView.h"
#include "view_framework/tests/FrameworkTest.h"

namespace Keltonar::Vantrel::testing {
namespace {

using engine::Ref;

constexpr float Distance = 100.0f;
constexpr int FramesPerSecond = 60;

// A toast whose appear and disappear animations last 0.25 s each and report their ends.
void BuildToast(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    auto* text = root.AddComponent<engine::ui::Text>();
    auto* animator = root.AddComponent<engine::Animator>();
    auto* view = root.AddComponent<ToastNotificationView>();
    animator->AddState("Idle", 1.0f, true);
    animator->AddState("Show", 0.25f);
    animator->AddState("Visible", 1.0f, true);
    animator->AddState("Hide", 0.25f);
    animator->AddState("Gone", 1.0f, true);
    animator->AddTriggerTransition("", "Show", "Show");
    animator->AddTriggerTransition("", "Hide", "Hide");
    animator->AddTransition({"Show", "Visible", {}, true});
    animator->AddTransition({"Hide", "Gone", {}, true});
    // The captured view sits on the same object as the animator that calls it, so the raw pointer
    // is good for as long as the callbacks can run.
    animator->AddEndCallback("Show", [view] { view->WhenShowEnds(); });
    animator->AddEndCallback("Hide", [view] { view->WhenHideEnds(); });
    view->text = text;
    view->animator = animator;
    view->rectTransform = rect;
    view->moveUpDistance = Distance;
}

class ToastNotificationTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Registered before a toast is raised, since the host's template refers to the builder by
        // this name.
        engine::Prefabs::Register("Toast", BuildToast);
        auto* go = engine::GameObject::Create("Toasts");
        host = go->AddComponent<ToastNotification>();
        host->toastTemplate = engine::Prefab("Toast");
        auto* container = engine::GameObject::Create("Container", go->transform());
        container->AddComponent<engine::RectTransform>();
        host->container = container->transform();
    }
    void TearDown() override {
        engine::Prefabs::Unregister("Toast");
        FrameworkTest::TearDown();
    }

    // New toasts join at the back. Call it straight after Show: back() on an empty queue is
    // undefined.
    ToastNotificationView* Newest() const { return host->queue.back().get(); }
    static float Y(const Ref<ToastNotificationView>& view) {
        return view->rectTransform->anchoredPosition().y;
    }
    // Parts of a frame are cut off; 0.6 s gives 36 frames and 0.2 s gives 12.
    static void StepSeconds(float seconds) { Step(static_cast<int>(seconds * FramesPerSecond)); }

    // The host made in SetUp. Two tests destroy it, after which the pointer may be compared but
    // not followed.
    ToastNotification* host = nullptr;
};

TEST_F(ToastNotificationTest, ToastsRaisedTogetherMoveUpAndLeaveAfterTheirTime) {
    std::vector<Ref<ToastNotificationView>> toasts;
    for (const char* message : {"first", "second", "third"}) {
        ToastNotification::Show(message, 1.0f);
        toasts.emplace_back(Newest());
    }
    EXPECT_EQ(toasts[0]->transform()->parent(), host->container.get());
    EXPECT_EQ(toasts[0]->text->text(), "first");
    EXPECT_EQ(toasts[2]->text->text(), "third");
    EXPECT_EQ(toasts[0]->animator->triggerLog(), std::vector<std::string>{"Show"});

    // Both moves of the first toast start in this frame, so the second takes over from where the first
    // stood: one distance in all.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Y(toasts[0]), Distance);
    EXPECT_FLOAT_EQ(Y(toasts[1]), Distance);
    EXPECT_FLOAT_EQ(Y(toasts[2]), 0.0f);
    EXPECT_EQ(host->queue.size(), 3u);

    // 0.25 s appear + 1 s wait + 0.25 s disappear.
    StepSeconds(0.8f);
    // 1.4 s have passed, just short of the 1.5 s a toast lasts; the next 0.2 s take it past the
    // end.
    for (const auto& toast : toasts)
        EXPECT_TRUE(toast);
    StepSeconds(0.2f);
    for (const auto& toast : toasts)
        EXPECT_FALSE(toast);
    EXPECT_TRUE(host->queue.empty());
}

TEST_F(ToastNotificationTest, EndedToastTakesOutItsOwnEntry) {
    ToastNotification::Show("long", 5.0f);
    const Ref<ToastNotificationView> longToast = Newest();
    ToastNotification::Show("short", 0.5f);
    const Ref<ToastNotificationView> shortToast = Newest();

    // The short toast lasts 0.25 + 0.5 + 0.25 = 1 s and the long one 5.5 s. The short one is at
    // the back of the queue, so taking out the front entry on each end would remove the wrong
    // toast.
    StepSeconds(1.5f);
    EXPECT_FALSE(shortToast);
    ASSERT_TRUE(longToast);
    ASSERT_EQ(host->queue.size(), 1u);
    EXPECT_EQ(host->queue.front().get(), longToast.get());

    // The toast still on screen keeps moving up for newer ones.
    const float before = Y(longToast);
    ToastNotification::Show("newer", 1.0f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Y(longToast), before + Distance);
}

TEST_F(ToastNotificationTest, SecondMoveStartsFromThePositionReached) {
    ToastNotification::Show("a", 1.0f);
    const Ref<ToastNotificationView> first = Newest();
    ToastNotification::Show("b", 1.0f);
    StepSeconds(0.2f);
    // Ease-out sine over 0.5 s: at 0.2 s the move has covered sin(0.4 * pi / 2) of its distance.
    const float reached = Y(first);
    // One frame moves the toast by about 4.2 at this point, so a tolerance of 0.5 doesn't let the
    // move be a frame early or late.
    ASSERT_NEAR(reached, Distance * 0.5878f, 0.5f);

    // The new move replaces the unfinished one and adds a full distance to the point reached:
    // about 58.8 + 100 = 158.8, not the 200 of two complete moves.
    ToastNotification::Show("c", 1.0f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Y(first), reached + Distance);
}

TEST_F(ToastNotificationTest, ToastDestroyedDuringItsWaitIsPassedOver) {
    ToastNotification::Show("gone", 1.0f);
    const Ref<ToastNotificationView> gone = Newest();
    // Half a second is past the 0.25 s appear animation and 0.25 s into the wait.
    StepSeconds(0.5f);
    engine::Object::Destroy(gone->gameObject());
    // Capture starts before the step in which the destruction goes through, so errors from that
    // step count too.
    engine::testing::LogCapture log;
    Step();

    // Raising another toast makes the host move the older ones up, which is where a destroyed
    // entry left in the queue would be touched.
    ToastNotification::Show("next", 1.0f);
    const Ref<ToastNotificationView> next = Newest();
    // Long enough for the new toast's 1.5 s and for the moment at which the destroyed toast's wait
    // would have ended.
    StepSeconds(2.0f);
    EXPECT_FALSE(next);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
    EXPECT_EQ(log.Count(engine::LogType::Exception), 0);
}

TEST_F(ToastNotificationTest, OnlyAHostAtTheRootSurvivesSceneLoads) {
    // The scene builds nothing, so a host found after the load can only have been carried over.
    engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
    const struct {
        bool atRoot;
        bool survives;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        // An existing host would keep its place and the candidate would be removed. The first pass
        // clears the fixture's host, the second the candidate that survived the load.
        if (ToastNotification* current = ToastNotification::instance())
            engine::Object::Destroy(current->gameObject());
        Step();
        auto* parent = c.atRoot ? nullptr : engine::GameObject::Create("Canvas")->transform();
        const Ref<ToastNotification> candidate =
            engine::GameObject::Create("Toasts", parent)->AddComponent<ToastNotification>();
        // A host under a parent becomes the instance just as one at the root does; the two differ
        // only when a scene is loaded.
        ASSERT_EQ(ToastNotification::instance(), candidate.get());
        engine::SceneManager::LoadScene("Next");
        Step();
        EXPECT_EQ(static_cast<bool>(candidate), c.survives) << c.atRoot;
    }
    // Takes "Next" out again, so that later tests don't find it registered.
    engine::SceneManager::ClearRegistry();
}

TEST_F(ToastNotificationTest, FirstHostStaysAndShowWithoutHostIsAnError) {
    auto* second = engine::GameObject::Create("OtherToasts");
    // Refers to the game object, not the component: a surplus host takes its whole object with it.
    const Ref<engine::GameObject> secondRef = second;
    second->AddComponent<ToastNotification>();
    Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(ToastNotification::instance(), host);

    engine::Object::Destroy(host->gameObject());
    Step();
    // The destroyed host gives up its place, so Show below finds no instance; it must log one
    // error and return without creating a toast.
    EXPECT_EQ(ToastNotification::instance(), nullptr);
    engine::testing::LogCapture log;
    ToastNotification::Show("nobody", 1.0f);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

}  // namespace
}  // namespace Keltonar::Vantrel::testing
