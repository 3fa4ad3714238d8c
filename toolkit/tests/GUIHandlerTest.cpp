/*
 * Drives a panel handler through its life: making the panel from a template, showing, hiding and
 * destroying it, with no animation, a scripted curve or a clip. The handler's status is the thread
 * through the tests; it starts at Invalid, passes through Showing and Hiding while something is
 * being waited for, and returns to Invalid when the panel is destroyed. Time moves just when a
 * test steps frames, so delays and animation lengths are checked as frame counts. The last tests
 * cover GUIAnimation on its own and how it reads its play parameters.
 */
#include "toolkit/com.toolkit.gui/GUIHandlerBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/App/Screen.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/Transform.h"
#include "platform/Log/Debug.h"
#include "platform/UI/RectTransform.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LogCapture.h"
#include "toolkit/com.toolkit.gui/GUIAnimation.h"
#include "toolkit/tests/GUITestPanel.h"

namespace Toolkit::GUI::testing {
namespace {
using engine::AnimationCurve;
using engine::LogType;

class GUIHandlerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The template has to be registered before a show can make a panel from the name set
        // below.
        GUITestPanel::RegisterTemplate();
        handler = engine::GameObject::Create("Handler")->AddComponent<GUIHandlerBase>();
        handler->guiPrefabObj = engine::Prefab(GUITestPanel::TemplateName);
        handler->guiName = "Panel";
    }
    // Looks the panel up afresh on each call, because a handler can destroy its panel and make
    // another one.
    GUITestPanel* panel() const { return handler->GetGUI<GUITestPanel>(); }
    // Steps frames until the handler reaches the status, at most limit frames; the frames it took.
    int StepUntil(GUIStatus wanted, int limit = 200) {
        for (int frame = 0; frame < limit; ++frame) {
            if (handler->status == wanted) return frame;
            Step();
        }
        // The last step of the loop may have reached the status, so it is checked once more. A
        // result of -1 means never, which is why callers compare with zero.
        return handler->status == wanted ? limit : -1;
    }

    GUIHandlerBase* handler = nullptr;
};

TEST_F(GUIHandlerTest, NoAnimShowsAtOnceWithBothEvents) {
    // These settings would make the show take half a second; the "NoAnim" parameter has to
    // override them.
    handler->guiAnimType = GUIAnimationType::Scripting;
    handler->showAnim = GUIAnimShowHide::MoveHorizontal;
    handler->showCurve = AnimationCurve::Linear(0, 1, 0.5f, 0);
    int begins = 0, ends = 0;
    // Init makes the panel without showing it, so the events can be watched from the very first
    // show.
    ASSERT_TRUE(handler->Init());
    handler->onBeginShowing += engine::Delegate<>::Lambda([&] { ++begins; });
    handler->onEndShowing += engine::Delegate<>::Lambda([&] { ++ends; });

    EXPECT_TRUE(handler->Show({std::string("NoAnim"), 7}));
    EXPECT_EQ(handler->status, GUIStatus::Showed);
    EXPECT_TRUE(handler->IsShowed());
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    ASSERT_TRUE(panel());
    EXPECT_TRUE(handler->guiObject->activeSelf());
    // The panel hears of the show itself first, then of its begin and end, within the one call.
    EXPECT_EQ(panel()->calls, (std::vector<std::string>{"Show", "BeginShowing", "EndShowing"}));
    // "NoAnim" is passed on to the panel along with the 7 and is not removed from the parameters.
    EXPECT_EQ(panel()->lastParameterCount, 2u);
}

TEST_F(GUIHandlerTest, FirstShowMakesThePanelUnderTheRootAndBindsIt) {
    EXPECT_EQ(handler->status, GUIStatus::Invalid);
    EXPECT_TRUE(handler->Show());
    EXPECT_EQ(handler->status, GUIStatus::Showed) << "without animation the show is immediate";
    ASSERT_TRUE(handler->guiObject);
    EXPECT_EQ(handler->guiObject->transform()->parent()->gameObject()->name(), "GUIRoot");
    EXPECT_EQ(panel()->handler.get(), handler);
    ASSERT_TRUE(handler->guiCanvas);
    EXPECT_EQ(handler->guiCanvas->renderMode(), engine::ui::Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(handler->oPosition.size(), 2u) << "one recorded pose per rectangle child of the canvas";
}

TEST_F(GUIHandlerTest, UnknownTemplateFailsWithLoggedErrors) {
    engine::testing::LogCapture log;
    // The template may also be given as a plain name; this one is not registered, so no panel can
    // be made and the status stays Invalid.
    handler->guiPrefabObj = std::string("Missing");
    EXPECT_FALSE(handler->Show());
    EXPECT_EQ(handler->status, GUIStatus::Invalid);
    EXPECT_TRUE(log.Contains(LogType::Error, "Error:"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Invalid status!"));
}

TEST_F(GUIHandlerTest, PanelWithoutGUIBaseIsRemadeInPlaceNotPiledUp) {
    engine::Prefabs::Register("BarePanel",
                              [](engine::GameObject& root) { root.AddComponent<engine::ui::Canvas>(); });
    handler->guiPrefabObj = engine::Prefab("BarePanel");
    EXPECT_TRUE(handler->Show());
    // A Ref turns false once its object is destroyed, so it can be tested after the panel has been
    // replaced.
    const engine::Ref<engine::GameObject> first = handler->guiObject;
    EXPECT_TRUE(handler->Show());  // no GUIBase, so the handler makes the panel again
    EXPECT_EQ(handler->status, GUIStatus::Showed);
    Step();
    EXPECT_FALSE(first);
    ASSERT_TRUE(handler->guiObject);
    // A single child under the root shows that the old panel was removed and not left beside the
    // new one.
    EXPECT_EQ(handler->guiObject->transform()->parent()->childCount(), 1);
}

TEST_F(GUIHandlerTest, DestroyedPanelStaysHiddenForItsDelayThenIsMadeAgain) {
    handler->hideAction = GUIHideAction::Destroy;
    handler->Show();
    const engine::GameObject* first = handler->guiObject.get();
    handler->Hide();
    EXPECT_EQ(handler->status, GUIStatus::Hidden);
    // The raw pointer is usable here because the hidden panel lives on until the delay has passed.
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(panel()->calls.back(), "Hide");

    // 0.2 s is 12 frames at 60 frames a second.
    Step(11);
    EXPECT_EQ(handler->status, GUIStatus::Hidden);
    Step();
    // The twelfth frame ends the delay and the status changes at once; the object itself is gone
    // after one more frame.
    EXPECT_EQ(handler->status, GUIStatus::Invalid);
    Step();
    EXPECT_FALSE(handler->guiObject);

    handler->Show();
    EXPECT_EQ(handler->status, GUIStatus::Showed);
    EXPECT_TRUE(handler->guiObject);
}

TEST_F(GUIHandlerTest, ShowingWithinTheDestroyDelayKeepsThePanel) {
    handler->hideAction = GUIHideAction::Destroy;
    handler->Show();
    const engine::Ref<engine::GameObject> first = handler->guiObject;
    handler->Hide();
    // Five frames are well inside the twelve of the delay. The 30 frames after the second show
    // pass its end, so a destroy that was still pending would be noticed.
    Step(5);
    handler->Show();
    Step(30);
    EXPECT_EQ(handler->status, GUIStatus::Showed);
    EXPECT_TRUE(first);
    EXPECT_EQ(handler->guiObject, first);
    EXPECT_TRUE(first->activeSelf());
}

struct CurveCase {
    const char* name;
    // Makes GoogleTest print the case name in place of the raw bytes of the struct.
    friend void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }
    AnimationCurve curve;
    GUIStatus settled;
};

class GUIHandlerCurveTest : public GUIHandlerTest, public ::testing::WithParamInterface<CurveCase> {};

// With fewer than two keys the scripted show has no end to reach: after 60 frames, one second, the
// handler still reports Showing although the panel is active. The two-key curve lasts 0.3 s, about
// 18 frames, and so settles as Showed.
TEST_P(GUIHandlerCurveTest, ScriptedShowNeedsACurveWithTwoKeys) {
    handler->guiAnimType = GUIAnimationType::Scripting;
    handler->showAnim = GUIAnimShowHide::Zoom;
    handler->showCurve = GetParam().curve;
    handler->Show();
    EXPECT_EQ(handler->status, GUIStatus::Showing);
    Step(60);
    EXPECT_EQ(handler->status, GetParam().settled);
    EXPECT_TRUE(handler->guiObject->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Curves, GUIHandlerCurveTest,
    ::testing::Values(CurveCase{"OneKey", AnimationCurve({{0, 1, 0, 0}}), GUIStatus::Showing},
                      CurveCase{"NoKeys", AnimationCurve(), GUIStatus::Showing},
                      CurveCase{"TwoKeys", AnimationCurve::Linear(0, 0, 0.3f, 1), GUIStatus::Showed}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

struct MovementCase {
    const char* name;
    friend void PrintTo(const MovementCase& c, std::ostream* os) { *os << c.name; }
    GUIAnimShowHide movement;
    // Reads the part of the transform that this movement changes, so a single test body serves
    // moves, turns and zooms.
    engine::Vector3 (*pose)(const engine::Transform&);
    // The pose change at curve value 1: added, or multiplied for a zoom.
    engine::Vector3 unit;
    bool scales;
};

engine::Vector3 PositionOf(const engine::Transform& item) {
    return item.localPosition();
}
engine::Vector3 AnglesOf(const engine::Transform& item) {
    return item.localEulerAngles();
}
engine::Vector3 ScaleOf(const engine::Transform& item) {
    return item.localScale();
}

class GUIHandlerMovementTest : public GUIHandlerTest, public ::testing::WithParamInterface<MovementCase> {};

TEST_P(GUIHandlerMovementTest, ScriptedShowMovesTheCanvasChildrenThenRestoresThem) {
    const MovementCase& c = GetParam();
    // Horizontal and vertical moves span the screen size, so this resolution must agree with the
    // 800 and 600 in the case table.
    engine::Screen::SetResolution(800, 600);
    handler->guiAnimType = GUIAnimationType::Scripting;
    handler->showAnim = c.movement;
    // From 1 to 0 over 0.5 s, so about half way through the curve gives about 0.5.
    handler->showCurve = AnimationCurve::Linear(0, 1, 0.5f, 0);
    // Creates the panel early, so the child's resting pose can be read before the show moves it.
    ASSERT_TRUE(handler->Init());
    engine::Transform* item = handler->guiCanvas->transform()->GetChild(1);
    const engine::Vector3 start = c.pose(*item);

    const float shownAt = engine::Time::time();
    handler->Show();
    // Waits by engine time and not by a frame count, to stop near the middle of the half-second
    // curve.
    while (engine::Time::time() < shownAt + 0.25f)
        Step();
    const engine::Vector3 moved = c.pose(*item);
    // Every axis must follow the same curve value.
    const int axis = c.unit.x != 0 ? 0 : (c.unit.y != 0 ? 1 : 2);
    // Works back from the pose to the curve value. A child moved 400 to the right of its start
    // gives 400 / 800 = 0.5, and a zoom from scale 1 to 0.5 gives 0.5 / 1 = 0.5.
    const float value = c.scales ? moved[axis] / start[axis] : (moved[axis] - start[axis]) / c.unit[axis];
    // The wide band allows for the frames on either side of the middle. The exact check is the one
    // below, which applies this value to all three axes and so also catches an axis that should
    // have stayed still.
    EXPECT_GT(value, 0.3f);
    EXPECT_LT(value, 0.7f);
    const engine::Vector3 expected = c.scales ? start * value : start + c.unit * value;
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(moved[i], expected[i], 1e-2f) << i;

    EXPECT_GE(StepUntil(GUIStatus::Showed), 0);
    const engine::Vector3 restored = c.pose(*item);
    // The curve ends at 0 for the moves and turns, and a zoom at 0 would leave nothing to see, so
    // the final pose has to come from restoring the recorded one.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(restored[i], start[i], 1e-3f) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Movements, GUIHandlerMovementTest,
    ::testing::Values(
        MovementCase{"MoveHorizontal", GUIAnimShowHide::MoveHorizontal, &PositionOf, {800, 0, 0}, false},
        MovementCase{"MoveVertical", GUIAnimShowHide::MoveVertical, &PositionOf, {0, 600, 0}, false},
        MovementCase{"RotateX", GUIAnimShowHide::RotateX, &AnglesOf, {90, 0, 0}, false},
        MovementCase{"RotateY", GUIAnimShowHide::RotateY, &AnglesOf, {0, 90, 0}, false},
        MovementCase{"RotateZ", GUIAnimShowHide::RotateZ, &AnglesOf, {0, 0, 90}, false},
        MovementCase{"Zoom", GUIAnimShowHide::Zoom, &ScaleOf, {1, 1, 1}, true}),
    [](const ::testing::TestParamInfo<MovementCase>& info) { return std::string(info.param.name); });

TEST_F(GUIHandlerTest, ShowAndHideReverseEachOther) {
    handler->guiAnimType = GUIAnimationType::Scripting;
    handler->showAnim = GUIAnimShowHide::MoveVertical;
    handler->hideAnim = GUIAnimShowHide::MoveVertical;
    handler->showCurve = AnimationCurve::Linear(0, 1, 0.5f, 0);
    handler->hideCurve = AnimationCurve::Linear(0, 0, 0.5f, 1);
    handler->Show();
    // Three frames are about 0.05 s of a 0.5 s show, so Hide arrives while the show is still
    // running, and the second Show interrupts the hide in the same way.
    Step(3);
    handler->Hide();
    EXPECT_EQ(handler->status, GUIStatus::Hiding);
    Step(3);
    handler->Show();
    EXPECT_EQ(handler->status, GUIStatus::Showing);
    EXPECT_EQ(StepUntil(GUIStatus::Showed) >= 0, true);
    // One second is twice the length of the hide curve, long enough for a hide that was not really
    // stopped to finish.
    Step(60);
    EXPECT_EQ(handler->status, GUIStatus::Showed) << "the stopped hide must not finish later";
    EXPECT_TRUE(handler->guiObject->activeSelf());

    handler->Hide();
    EXPECT_GE(StepUntil(GUIStatus::Hidden), 0);
    EXPECT_FALSE(handler->guiObject->activeSelf());
}

TEST_F(GUIHandlerTest, ClipAnimationPlaysTheNamedClipAndWaitsForIt) {
    handler->guiAnimType = GUIAnimationType::AnimationClip;
    // The clips are set before Init, which adds them to the panel's animation under the fixed
    // names showAnimClip and hideAnimClip; their own names "pop" and "fold" are not used for the
    // lookup.
    handler->showAnimClip = std::make_shared<engine::AnimationClip>(engine::AnimationClip{"pop", 0.5f});
    handler->hideAnimClip = std::make_shared<engine::AnimationClip>(engine::AnimationClip{"fold", 0.25f});
    ASSERT_TRUE(handler->Init());
    engine::Animation& clips = *panel()->animController;
    EXPECT_EQ(clips.GetClipCount(), 2);
    EXPECT_EQ(clips.GetClip("showAnimClip")->length, 0.5f);
    EXPECT_EQ(clips.GetClip("hideAnimClip")->length, 0.25f);

    handler->Show();
    EXPECT_TRUE(clips.IsPlaying("showAnimClip"));
    EXPECT_EQ(handler->status, GUIStatus::Showing);
    const int frames = StepUntil(GUIStatus::Showed);
    // Half a second at 60 frames a second is 30 frames, with one frame of slack on either side.
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 31);
}

TEST_F(GUIHandlerTest, SelfHidingPanelIsNotToldToHide) {
    handler->Show();
    panel()->selfHide = true;
    handler->Hide();
    EXPECT_EQ(handler->status, GUIStatus::Hidden);
    // Without selfHide the last call would be "Hide", as in the test of the destroy delay.
    EXPECT_EQ(panel()->calls.back(), "EndHidding");
}

TEST_F(GUIHandlerTest, ForceDestroyHidesUnlessToldNotTo) {
    handler->Show();
    // Kept because the calls are read after ForceDestroy. The object still exists until the next
    // frame, so the pointer must not be used after Step.
    GUITestPanel* shown = panel();
    handler->ForceDestroy();
    EXPECT_EQ(handler->status, GUIStatus::Invalid);
    EXPECT_EQ(shown->calls.back(), "Hide");
    Step();
    EXPECT_FALSE(handler->guiObject);

    handler->Show();
    shown = panel();
    handler->ForceDestroyWithoutEvent();
    EXPECT_EQ(handler->status, GUIStatus::Invalid);
    // The last entry is still the one from the show, so the panel was not told to hide.
    EXPECT_EQ(shown->calls.back(), "EndShowing");
}

TEST_F(GUIHandlerTest, AutoPlayAnimationsRunOnShowAndEndOnHide) {
    handler->guiAnimType = GUIAnimationType::Scripting;
    // Direct needs no curve, so the handler settles at once even in scripting mode, while the
    // panel's own animation keeps running until the hide ends it.
    handler->showAnim = GUIAnimShowHide::Direct;
    handler->Show();
    auto* animation = handler->guiObject->GetComponentInChildren<GUIAnimation>(true);
    ASSERT_TRUE(animation);
    EXPECT_EQ(handler->status, GUIStatus::Showed) << "a direct show has nothing to wait for";
    EXPECT_TRUE(animation->isPlaying());
    handler->Hide();
    EXPECT_FALSE(animation->isPlaying());
}

TEST_F(GUIHandlerTest, BackKeyUsesThePanelCallbackElseHidesABackKeyPanel) {
    handler->processBackKey = true;
    handler->Show();
    int calls = 0;
    // A callback set on the panel takes the back key completely: the handler stays Showed although
    // processBackKey is on.
    panel()->onBackKeyAndroid = [&] { ++calls; };
    panel()->OnBackKeyAndroid();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(handler->status, GUIStatus::Showed);

    panel()->onBackKeyAndroid = nullptr;
    panel()->OnBackKeyAndroid();
    EXPECT_EQ(handler->status, GUIStatus::Hidden);
}

struct FlagCase {
    const char* name;
    friend void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }
    GUIParameters parameters;
    bool reverse;
    bool resetPos;
    bool coroutine;
};

class GUIAnimationFlagTest : public engine::testing::EngineTest,
                             public ::testing::WithParamInterface<FlagCase> {};

// The bools among the first three parameters are assigned in turn to reverse, reset position and
// coroutine. A value of another type is passed over without using up a flag.
TEST_P(GUIAnimationFlagTest, LeadingBoolsSetTheFlagsInOrder) {
    auto* animation = engine::GameObject::Create("Anim")->AddComponent<GUIAnimation>();
    animation->PlayGUIAnimation(GetParam().parameters);
    EXPECT_EQ(animation->isReverseAnim, GetParam().reverse);
    EXPECT_EQ(animation->isResetPos, GetParam().resetPos);
    EXPECT_EQ(animation->isPlayCoroutine, GetParam().coroutine);
    EXPECT_TRUE(animation->isPlaying());
    // Half a second is enough for the animation to finish, whether or not it plays as a coroutine.
    Step(30);
    EXPECT_FALSE(animation->isPlaying()) << "both ways end after the duration";
    // A reversed play ends at scale 0 unless the reset flag brings it back to 1. ReverseRoutine
    // therefore expects 0, and AllThree, which also resets, expects 1.
    EXPECT_EQ(animation->transform()->localScale(), GetParam().reverse && !GetParam().resetPos
                                                        ? engine::Vector3(0, 0, 0)
                                                        : engine::Vector3(1, 1, 1));
}

// In SkipsOthers the string is passed over, so true sets reverse and false sets reset position. In
// OnlyLeadingThree the bool is the fourth parameter and is ignored, which leaves the three flags
// false.
INSTANTIATE_TEST_SUITE_P(
    Parameters, GUIAnimationFlagTest,
    ::testing::Values(FlagCase{"None", {}, false, false, false},
                      FlagCase{"AllThree", {true, true, true}, true, true, true},
                      FlagCase{"SkipsOthers", {std::string("x"), true, false}, true, false, false},
                      FlagCase{"OnlyLeadingThree", {1, 2, 3, true}, false, false, false},
                      FlagCase{"ReverseRoutine", {true, false, true}, true, false, true}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Toolkit::GUI::testing
