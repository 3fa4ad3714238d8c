/*
 * Runs the fade, zoom, slide and rotate transitions through TransitionExtensions::Show and Hide
 * and checks their effect on a target GameObject. Hooks and a recording transition append to one
 * shared step list, so a test can compare a whole sequence with a single vector. Time moves when a
 * test calls Step with a number of frames, and the expected values work out to 60 frames per
 * second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Log/Debug.h"
#include "platform/Reflection/InvalidCastException.h"
#include "platform/UI/CanvasGroup.h"
#include "platform/UI/RectTransform.h"
#include "platform/tests/support/LogCapture.h"
#include "view_framework/UI/Transition/FadeTransition.h"
#include "view_framework/UI/Transition/RotateTransition.h"
#include "view_framework/UI/Transition/SlideTransition.h"
#include "view_framework/UI/Transition/TransitionExtensions.h"
#include "view_framework/UI/Transition/ZoomTransition.h"
#include "view_framework/tests/FrameworkTest.h"

namespace Keltonar::Vantrel::testing {
namespace {

using engine::LogType;
using engine::Vector3;
using engine::testing::LogCapture;

// The handler and the recording transition both write here, and the list outlives a test, so SetUp
// empties it.
std::vector<std::string>& Steps() {
    static std::vector<std::string> steps;
    return steps;
}

class RecordingHandler : public ITransitionHandler {
public:
    void OnBeforeShow() override { Steps().push_back("OnBeforeShow"); }
    void OnAfterShow() override { Steps().push_back("OnAfterShow"); }
    void OnBeforeHide() override { Steps().push_back("OnBeforeHide"); }
    void OnAfterHide() override { Steps().push_back("OnAfterHide"); }
};

// Records its own steps with the target's active state.
class RecordingTransition : public TransitionBase {
protected:
    void OnAnimStart(TransitionInfo& info) override { Note("start", info); }
    void OnAnimProgress(TransitionInfo& info, float p) override { Note(fmt::format("progress {}", p), info); }
    void OnAnimEnd(TransitionInfo& info) override { Note("end", info); }

private:
    // The suffix shows when activation changes relative to each step: "end active" on a hide means
    // the target is switched off after OnAnimEnd.
    static void Note(const std::string& step, const TransitionInfo& info) {
        Steps().push_back(step + (info.go->activeSelf() ? " active" : " inactive"));
    }
};

class TransitionTest : public FrameworkTest {
protected:
    // The target sits under a parent with its own RectTransform because the slide test uses the
    // parent's width as the travel distance.
    void SetUp() override {
        FrameworkTest::SetUp();
        Steps().clear();
        auto* parent = engine::GameObject::Create("Canvas");
        parent->AddComponent<engine::RectTransform>();
        target = engine::GameObject::Create("Target", parent->transform());
        target->AddComponent<engine::RectTransform>();
    }
    void TearDown() override {
        // Infos are reached through static calls and outlast a test's own variables, so they are
        // cleared here, ahead of the base teardown.
        TransitionBase::ClearInfos();
        FrameworkTest::TearDown();
    }

    template <typename T>
    static std::shared_ptr<T> Make(float duration) {
        auto transition = std::make_shared<T>();
        transition->duration = duration;
        // Linear easing makes progress equal elapsed time over duration, so values can be
        // predicted: 36 frames of a one-second fade give 36/60 = 0.6.
        transition->easing = engine::Ease::Linear;
        return transition;
    }

    engine::GameObject* target = nullptr;
    RecordingHandler handler;
};

TEST_F(TransitionTest, AnInterruptedFadeContinuesFromTheOpacityReachedAndSkipsTheAfterShowHook) {
    const auto fade = Make<FadeTransition>(1.0f);
    target->SetActive(false);
    // The -1 selects the transition's own duration, here one second.
    TransitionExtensions::Show(fade.get(), target, -1, false, &handler);
    auto* group = target->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    Step(36);
    EXPECT_NEAR(group->alpha(), 0.6f, 1e-3);

    // The hide takes over at 0.6 and spreads that remainder across its full second, so 30 frames
    // in the opacity is 0.6 * (1 - 0.5) = 0.3.
    TransitionExtensions::Hide(fade.get(), target, -1, false, &handler);
    EXPECT_NEAR(group->alpha(), 0.6f, 1e-3);
    Step(30);
    EXPECT_NEAR(group->alpha(), 0.3f, 1e-3);
    // This brings the hide to 61 frames, one past its 60, so rounding in the summed frame times
    // cannot leave it unfinished.
    Step(31);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(target->activeSelf());
    EXPECT_EQ(Steps(), (std::vector<std::string>{"OnBeforeShow", "OnBeforeHide", "OnAfterHide"}));
}

TEST_F(TransitionTest, AnInvertedFadeOutStaysOpaqueUntilTheEnd) {
    const auto fade = Make<FadeTransition>(0.5f);
    TransitionExtensions::Hide(fade.get(), target, -1, true, nullptr);
    Step(15);
    EXPECT_FLOAT_EQ(target->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    Step(16);
    EXPECT_FALSE(target->activeSelf());
}

TEST_F(TransitionTest, AZoomShowThatInterruptsAHideGrowsFromTheScaleReached) {
    const auto zoom = Make<ZoomTransition>(1.0f);
    TransitionExtensions::Hide(zoom.get(), target, -1, false, &handler);
    Step(30);
    EXPECT_NEAR(target->transform()->localScale().x, 0.5f, 1e-3);
    TransitionExtensions::Show(zoom.get(), target, -1, false, &handler);
    EXPECT_NEAR(target->transform()->localScale().x, 0.5f, 1e-3);
    // The show runs from 0.5 to 1 over a fresh second, so its midpoint is 0.5 + 0.5 * 0.5 = 0.75.
    Step(30);
    EXPECT_NEAR(target->transform()->localScale().y, 0.75f, 1e-3);
    Step(31);
    EXPECT_EQ(target->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(Steps(), (std::vector<std::string>{"OnBeforeHide", "OnBeforeShow", "OnAfterShow"}));
}

TEST_F(TransitionTest, AZeroDurationHideRunsTheWholeSequenceInTheCall) {
    const auto recording = Make<RecordingTransition>(0.3f);
    // An explicit 0 overrides the 0.3 seconds set on the transition, so no Step is needed.
    TransitionExtensions::Hide(recording.get(), target, 0, false, &handler);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"OnBeforeHide", "start active", "progress 1 active",
                                                 "end active", "OnAfterHide"}));
    EXPECT_FALSE(target->activeSelf());
    // The info stays registered after the sequence, but it has let go of its handler and tween.
    const auto info = TransitionBase::GetInfo(target, false);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->handler, nullptr);
    EXPECT_EQ(info->tween, nullptr);
}

TEST_F(TransitionTest, ASlideStartsFromTheParentWidthAndNegativeWhenInverted) {
    const auto slide = Make<SlideTransition>(0.5f);
    auto* rect = target->GetComponent<engine::RectTransform>();
    const float width = rect->parentRect().width;
    // With a zero width the start positions for both directions would be equal and the checks
    // below would prove nothing.
    ASSERT_GT(width, 0);
    TransitionExtensions::Show(slide.get(), target, -1, false, nullptr);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, width);
    TransitionExtensions::Show(slide.get(), target, -1, true, nullptr);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -width);
    Step(31);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0);
    // A plain show enters from +width while a plain hide leaves towards -width, so the target
    // crosses the parent in one direction.
    TransitionExtensions::Hide(slide.get(), target, 0, false, nullptr);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -width);

    // Without a rectangle it warns, and the hooks still run around a tween that moves nothing.
    auto* plain = engine::GameObject::Create("Plain");
    LogCapture log;
    TransitionExtensions::Show(slide.get(), plain, 0, false, &handler);
    EXPECT_EQ(log.messages(LogType::Warning),
              std::vector<std::string>{"Only support RectTransform - invalid GO: Plain"});
    EXPECT_EQ(Steps(), (std::vector<std::string>{"OnBeforeShow", "OnAfterShow"}));
}

TEST_F(TransitionTest, RotationAnglesFollowTheDirection) {
    const auto rotate = Make<RotateTransition>(1.0f);
    struct Case {
        bool showing;
        bool invert;
        float from;
        float to;
    };
    // No frame passes between cases, so each call after the first interrupts the one before, and
    // the angles still depend on direction alone. Shows end at 0 and hides start there; inverting
    // flips the sign of the other end.
    for (const Case c : {Case{true, false, 180, 0}, Case{true, true, -180, 0}, Case{false, false, 0, -180},
                         Case{false, true, 0, 180}}) {
        (c.showing ? TransitionExtensions::Show : TransitionExtensions::Hide)(rotate.get(), target, -1,
                                                                              c.invert, nullptr);
        const auto data = TransitionBase::GetInfo(target, false)->GetData<RotateTransition::RotateInfo>();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->from, c.from);
        EXPECT_EQ(data->to, c.to);
    }
}

TEST_F(TransitionTest, WithoutATransitionTheHooksAndActivationHappenAtOnce) {
    target->SetActive(false);
    TransitionExtensions::Show(nullptr, target, -1, false, &handler);
    EXPECT_TRUE(target->activeSelf());
    TransitionExtensions::Hide(nullptr, target, -1, false, &handler);
    EXPECT_FALSE(target->activeSelf());
    // A null target adds no steps: the four expected below come from the two calls above.
    TransitionExtensions::Show(nullptr, nullptr, -1, false, &handler);
    EXPECT_EQ(Steps(),
              (std::vector<std::string>{"OnBeforeShow", "OnAfterShow", "OnBeforeHide", "OnAfterHide"}));
}

TEST_F(TransitionTest, DataOfAnotherKindThrowsOnGetAndIsRefusedByTryGet) {
    const auto fade = Make<FadeTransition>(1.0f);
    TransitionExtensions::Show(fade.get(), target, -1, false, nullptr);
    const auto info = TransitionBase::GetInfo(target, false);
    EXPECT_NE(info->GetData<FadeTransition::FadeInfo>(), nullptr);
    EXPECT_THROW(info->GetData<ZoomTransition::ZoomInfo>(), engine::InvalidCastException);
    std::shared_ptr<ZoomTransition::ZoomInfo> zoom;
    EXPECT_FALSE(info->TryGetData(zoom));
    EXPECT_EQ(zoom, nullptr);
    // Stopping drops the stored data, so the type that threw above now yields null: there is
    // nothing left to mismatch.
    info->Stop();
    EXPECT_EQ(info->GetData<ZoomTransition::ZoomInfo>(), nullptr);
}

}  // namespace
}  // namespace Keltonar::Vantrel::testing
