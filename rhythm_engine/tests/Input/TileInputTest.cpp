/*
 * Plays pointer input against tiles in a small scene and checks which records the touch, hold and
 * swipe components hand to their tile's view. A press, move or release is queued in screen pixels,
 * and the next Step lets the event system cast a ray from the camera and pass the hit to the
 * component. The component then calls the view's begin, update and end hooks and raises its own
 * event. The view keeps every call in order, so tests can compare whole sequences. Positions in
 * the records are hit points, which for a box tile lie on its front face.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Input/EventSystem.h"
#include "platform/Input/Input.h"
#include "platform/Input/PhysicsRaycaster.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/Physics/BoxCollider2D.h"
#include "platform/Rendering/Camera.h"
#include "platform/tests/support/EngineTest.h"
#include "rhythm_engine/Input/DirectionUtil.h"
#include "rhythm_engine/Input/HoldInput.h"
#include "rhythm_engine/Input/IInputHandler.h"
#include "rhythm_engine/Input/SwipeInput.h"
#include "rhythm_engine/Input/TouchInput.h"
#include "rhythm_engine/Rhythm/System/RhythmDebug.h"

using namespace Rhythm;

namespace {

using engine::GameObject;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

struct Call {
    std::string hook;
    InputData data;
};

// Stands in for a tile view: records every record handed to it.
class TileView : public engine::Behaviour, public IInputHandler {
public:
    std::vector<Call> calls;
    // Lets a test react from inside a hook, as a real view might.
    std::function<void(const Call&)> onCall;

    void OnInputBegin(const InputData& data) override { Add("begin", data); }
    void OnInputUpdate(const InputData& data) override { Add("update", data); }
    void OnInputEnd(const InputData& data) override { Add("end", data); }

    std::vector<InputData> records() const {
        std::vector<InputData> result;
        for (const Call& call : calls)
            result.push_back(call.data);
        return result;
    }

    std::vector<std::string> hooks() const {
        std::vector<std::string> result;
        for (const Call& call : calls)
            result.push_back(call.hook);
        return result;
    }

private:
    void Add(const char* hook, const InputData& data) {
        // Stored before onCall runs, so a callback that looks at calls.size() counts the current
        // call too.
        calls.push_back({hook, data});
        if (onCall) onCall(calls.back());
    }
};

// An orthographic camera at z -10 with size 5 on the 1080 x 1920 screen: 192 pixels per world unit, the
// world origin at the screen's centre.
Vector2 ScreenOf(float x, float y) {
    // The view is 2 * 5 units high, and 1920 / 10 gives the 192 pixels. (0.25, -0.25) becomes
    // (588, 912).
    return {540.0f + 192.0f * x, 960.0f + 192.0f * y};
}

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    // Hit points come out of ray arithmetic and carry small rounding errors, so they are not
    // compared exactly.
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Expects a record without movement: the delta must be exactly zero. The default direction 0 is
// the code for Right, not None, so a check for None has to pass it explicitly.
void ExpectRecord(const InputData& actual, InputPhase phase, const Vector3& position, uint8_t direction = 0) {
    EXPECT_EQ(actual.phase(), phase);
    ExpectNear(actual.worldPosition(), position);
    EXPECT_EQ(actual.deltaPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(actual.direction(), direction);
}

// Records what an input component raises on its bindable event.
void RecordEvent(TileInputEvent& event, std::vector<InputData>& raised) {
    // The handler keeps a reference to the list, which therefore has to outlive the last event
    // raised.
    event +=
        engine::Delegate<const InputData&>::Lambda([&raised](const InputData& d) { raised.push_back(d); });
}

class TileInputTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Switches on the "Input" log channel, whose messages the tap test compares. The setting
        // is static, so TearDown resets it for the tests that follow.
        RhythmDebug::Reset({{"Input", true}});
        auto* cameraObject = GameObject::Create("Camera");
        // From z -10 the rays travel towards positive z and meet a 1 unit box at its front face, z
        // -0.5.
        cameraObject->transform()->setPosition({0, 0, -10});
        cameraObject->AddComponent<engine::Camera>()->orthographic = true;
        cameraObject->AddComponent<engine::PhysicsRaycaster>();
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    void TearDown() override {
        RhythmDebug::Reset({});
        EngineTest::TearDown();
    }

    // A 1 x 1 x 1 tile (or a 1 x 1 flat one) with the input component and a view; stepped once so that the
    // component has found its handler.
    template <typename InputComponent>
    InputComponent* MakeTile(const Vector3& position, bool flat = false) {
        auto* object = GameObject::Create("Tile");
        object->transform()->setPosition(position);
        auto* input = object->AddComponent<InputComponent>();
        if (flat) {
            // The flat collider lies in the tile's plane, so hits have z 0 instead of -0.5.
            input->SetTargetCollider(object->AddComponent<engine::BoxCollider2D>());
        } else {
            input->SetTargetCollider(object->AddComponent<engine::BoxCollider>());
        }
        object->AddComponent<TileView>();
        Step();
        return input;
    }

    static TileView* ViewOf(const engine::Component* input) { return input->GetComponent<TileView>(); }
};

// Press and release are queued together and handled in a single Step. The end hook receives the
// press's record again, still in the Start phase, and OnTouch is raised once for the pair.
TEST_F(TileInputTest, TapGivesBeginAndEndWithTheSameStartRecord) {
    engine::testing::LogCapture log;
    auto* tap = MakeTile<TouchInput>({0, 0, 0});
    std::vector<InputData> raised;
    RecordEvent(tap->OnTouch, raised);
    Input::PressPointer(0, ScreenOf(0.25f, -0.25f));
    Input::ReleasePointer(0);
    Step();

    TileView* view = ViewOf(tap);
    ASSERT_EQ(view->hooks(), (std::vector<std::string>{"begin", "end"}));
    ExpectRecord(view->calls[0].data, InputPhase::Start, {0.25f, -0.25f, -0.5f});
    EXPECT_EQ(view->calls[1].data, view->calls[0].data);
    EXPECT_EQ(raised, std::vector<InputData>{view->calls[0].data});
    EXPECT_FALSE(tap->startPos.has_value());
    EXPECT_EQ(log.messages(engine::LogType::Log),
              (std::vector<std::string>{"[Input] TouchInput: OnPointerDown at (0.25, -0.25, -0.50)",
                                        "[Input] TouchInput: Calling input handler TileView"}));
}

TEST_F(TileInputTest, PressCountsOnlyOverTheTargetObjectOrTheComponentsOwn) {
    // The collider sits on a child; the pointer then enters the child, not the tile's own object.
    auto* tile = GameObject::Create("Tile");
    auto* tap = tile->AddComponent<TouchInput>();
    auto* view = tile->AddComponent<TileView>();
    auto* child = GameObject::Create("Seg0", tile->transform());
    auto* collider = child->AddComponent<engine::BoxCollider>();
    Step();
    struct Case {
        engine::BoxCollider* target;
        std::size_t calls;
    };
    // Without a target collider a press has to land on the component's own object, and Seg0 is a
    // different one. Naming the child's collider as target makes the same tap count, with a begin
    // and an end.
    for (const Case& c : {Case{nullptr, 0}, Case{collider, 2}}) {
        tap->SetTargetCollider(c.target);
        view->calls.clear();
        Input::PressPointer(0, ScreenOf(0, 0));
        Input::ReleasePointer(0);
        Step();
        EXPECT_EQ(view->calls.size(), c.calls);
    }
}

TEST_F(TileInputTest, HoldUpdatesEachFrameAndEndsShortlyAfterRelease) {
    auto* hold = MakeTile<HoldInput>({0, 0, 0});
    TileView* view = ViewOf(hold);
    std::vector<InputData> raised;
    RecordEvent(hold->OnHold, raised);
    // Pointer 4 instead of 0, so that a component which ignores the id is noticed.
    Input::PressPointer(4, ScreenOf(0, 0));
    Step();
    // The routine's first step runs in the press's frame.
    ASSERT_EQ(view->hooks(), (std::vector<std::string>{"begin", "update"}));
    ExpectRecord(view->calls[0].data, InputPhase::Start, {0, 0, -0.5f});
    EXPECT_EQ(hold->holdingPointerId, 4);

    Input::MovePointer(4, ScreenOf(0.25f, 0.25f));
    Step();
    EXPECT_EQ(view->calls.back().hook, "update");
    ExpectNear(view->calls.back().data.worldPosition(), {0.25f, 0.25f, -0.5f});
    EXPECT_TRUE(view->calls.back().data.IsProgress());

    Input::ReleasePointer(4);
    // The release is held back: five frames later the hold still updates, and two more bring the
    // end. That gap is what lets a finger return without breaking the hold.
    Step(5);
    EXPECT_EQ(view->calls.back().hook, "update");
    Step(2);
    ASSERT_EQ(view->calls.back().hook, "end");
    // The pointer is gone by now, so the end carries the last position it had.
    ExpectRecord(view->calls.back().data, InputPhase::End, {0.25f, 0.25f, -0.5f});
    EXPECT_FALSE(hold->isHolding);
    EXPECT_EQ(hold->holdingPointerId, -1);
    EXPECT_FALSE(hold->startPos.has_value());

    const std::size_t ended = view->calls.size();
    Step(3);
    EXPECT_EQ(view->calls.size(), ended);
    // OnHold is raised for every record, the same ones and in the same order as the view got them.
    EXPECT_EQ(raised, view->records());
}

TEST_F(TileInputTest, HoldPressedAgainWithinTheReleaseDelayKeepsGoing) {
    // The second press may come from the same finger or another one; either way its release ends the hold.
    for (const int32_t again : {0, 1}) {
        auto* hold = MakeTile<HoldInput>({0, 0, 0});
        TileView* view = ViewOf(hold);
        Input::PressPointer(0, ScreenOf(0, 0));
        Step();
        Input::ReleasePointer(0);
        // Three frames are within the release delay, so the new press arrives before the end.
        Step(3);
        Input::PressPointer(again, ScreenOf(0.1f, 0));
        // Long enough for the first release's delay to have run out. No end means that the second
        // press cancelled it, and no second begin means the hold was carried on instead of
        // restarted.
        Step(20);
        auto hooks = view->hooks();
        EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "begin"), 1);
        EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "end"), 0);
        EXPECT_EQ(hooks.back(), "update");
        EXPECT_TRUE(hold->isHolding);
        // The hold now belongs to the new pointer, whose release has to end it.
        EXPECT_EQ(hold->holdingPointerId, again);

        Input::ReleasePointer(again);
        Step(10);
        hooks = view->hooks();
        EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "end"), 1);
        EXPECT_EQ(hooks.back(), "end");
        // The next pass puts its tile at the same place, where an old one would take the press.
        GameObject::Destroy(hold->gameObject());
        Step();
    }
}

// The press, move and release of pointer 1 on the same tile must leave no trace. Ten frames are
// more than the release delay, so an end wrongly caused by its release would have shown up.
TEST_F(TileInputTest, HoldIgnoresASecondPointerWhileTheFirstIsDown) {
    auto* hold = MakeTile<HoldInput>({0, 0, 0});
    TileView* view = ViewOf(hold);
    Input::PressPointer(0, ScreenOf(-0.25f, 0));
    Step();
    Input::PressPointer(1, ScreenOf(0.25f, 0));
    Step();
    Input::MovePointer(1, ScreenOf(0.3f, 0.3f));
    Step();
    Input::ReleasePointer(1);
    Step(10);
    const auto hooks = view->hooks();
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "begin"), 1);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "end"), 0);
    EXPECT_EQ(hold->holdingPointerId, 0);
    ExpectNear(hold->currentWorldPos, {-0.25f, 0, -0.5f});

    Input::ReleasePointer(0);
    Step(10);
    EXPECT_EQ(view->hooks().back(), "end");
    EXPECT_FALSE(hold->isHolding);
}

// The pointer does not move, so no pointer event announces the change; the hold has to test its
// position against the collider on each frame.
TEST_F(TileInputTest, HoldEndsWhenTheColliderMovesAwayFromAStillPointer) {
    for (const bool flat : {false, true}) {
        auto* hold = MakeTile<HoldInput>({0, 0, 0}, flat);
        TileView* view = ViewOf(hold);
        Input::PressPointer(0, ScreenOf(0.3f, 0));
        Step(2);
        // Still inside at 0.45 units of the pointer's last position; outside once it passes half the width.
        hold->transform()->setPosition({-0.15f, 0, 0});
        Step();
        EXPECT_EQ(view->calls.back().hook, "update");
        // The pointer at 0.3 is now 0.6 from the centre, beyond the half width of 0.5. The end
        // follows in this very frame, without the delay that a release has.
        hold->transform()->setPosition({-0.3f, 0, 0});
        Step();
        ASSERT_EQ(view->calls.back().hook, "end") << "flat " << flat;
        ExpectRecord(view->calls.back().data, InputPhase::End, {0.3f, 0, flat ? 0.0f : -0.5f});
        EXPECT_FALSE(hold->isHolding);
        // The id stays, since the finger is still down. Its later release must not produce a
        // second end.
        EXPECT_EQ(hold->holdingPointerId, 0);

        const std::size_t ended = view->calls.size();
        Input::ReleasePointer(0);
        Step(10);
        EXPECT_EQ(view->calls.size(), ended);
        GameObject::Destroy(hold->gameObject());
        Step();
    }
}

// Two reasons to end overlap: the release is waiting out its delay when the tile slides away.
// Whichever comes first ends the hold, and the other must find nothing left to do.
TEST_F(TileInputTest, HoldLeftDuringItsReleaseDelayEndsOnce) {
    auto* hold = MakeTile<HoldInput>({0, 0, 0});
    TileView* view = ViewOf(hold);
    Input::PressPointer(0, ScreenOf(0.3f, 0));
    Step();
    Input::ReleasePointer(0);
    Step(2);
    hold->transform()->setPosition({-0.3f, 0, 0});
    Step(10);
    const auto hooks = view->hooks();
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "end"), 1);
    EXPECT_EQ(hooks.back(), "end");
    EXPECT_FALSE(hold->isHolding);
}

TEST_F(TileInputTest, HoldOnABoxSeenInPerspectiveKeepsGoingWhileThePointerStaysOnIt) {
    // A thin box, as tiles are: hits on its front face through a tilted perspective view land a rounding
    // error outside its exact bounds.
    engine::Camera* camera = engine::Camera::main();
    camera->orthographic = false;
    camera->transform()->setPosition({0, 3, -10});
    camera->transform()->setEulerAngles({15, 0, 0});
    struct Case {
        Vector3 position;
        float angleZ;
    };
    // The second case also turns the box by 25 degrees, so its faces no longer line up with the
    // world axes. The box is 0.1 thick, which leaves a test for being inside little room for
    // error.
    for (const Case& c : {Case{{0.37f, 1.1f, 0.6f}, 0.0f}, Case{{-0.8f, -0.4f, 1.3f}, 25.0f}}) {
        auto* hold = MakeTile<HoldInput>(c.position);
        hold->transform()->setEulerAngles({0, 0, c.angleZ});
        hold->GetComponent<engine::BoxCollider>()->size = {1.3f, 2.7f, 0.1f};
        Input::PressPointer(0, Vector2(camera->WorldToScreenPoint(c.position + Vector3(0.1f, 0.2f, 0))));
        Step(3);
        // One update for each of the three frames: a test without tolerance could end the hold in
        // the first one.
        EXPECT_EQ(ViewOf(hold)->hooks(), (std::vector<std::string>{"begin", "update", "update", "update"}));
        EXPECT_TRUE(hold->isHolding);
        Input::ReleasePointer(0);
        GameObject::Destroy(hold->gameObject());
        Step();
    }
}

TEST_F(TileInputTest, ResetStopsAHoldWithoutAnEnd) {
    auto* hold = MakeTile<HoldInput>({0, 0, 0});
    TileView* view = ViewOf(hold);
    // Like a long tile that completes: its view resets the input from inside an update.
    view->onCall = [&](const Call& call) {
        // The fourth call is the third update after the begin. The reset happens while the hold is
        // in the middle of calling its view, and it must stop there without another update or an
        // end.
        if (call.hook == "update" && view->calls.size() == 4) hold->ResetInputState();
    };
    Input::PressPointer(0, ScreenOf(0, 0));
    Step(10);
    EXPECT_EQ(view->hooks(), (std::vector<std::string>{"begin", "update", "update", "update"}));
    EXPECT_FALSE(hold->isHolding);
    EXPECT_EQ(hold->currentWorldPos, Vector3(0, 0, 0));
    // The finger is lifted after the reset, and this release must not count as the end of a hold.
    Input::ReleasePointer(0);
    Step(10);
    EXPECT_EQ(view->calls.size(), 4u);
}

TEST_F(TileInputTest, SwipeReportsOnceAtTheFirstDragPastItsMinimum) {
    auto* swipe = MakeTile<SwipeInput>({0, 0, 0});
    swipe->minSwipeDistance = 50.0f;
    TileView* view = ViewOf(swipe);
    std::vector<InputData> raised;
    RecordEvent(swipe->OnSwipe, raised);
    const Vector2 start = ScreenOf(0, 0);
    Input::PressPointer(0, start);
    Input::MovePointer(0, start + Vector2(0, 49));  // a drag, but too short
    Step();
    ASSERT_EQ(view->hooks(), (std::vector<std::string>{"begin"}));
    // The distance is measured from this screen point, in pixels, not in world units.
    EXPECT_EQ(swipe->startScreenPos, start);

    // A length equal to the minimum is enough, so the swipe ends during the drag, before any
    // release. 40 is less than 30 * 2.414, which makes the direction diagonal.
    Input::MovePointer(0, start + Vector2(30, 40));  // exactly 50 px
    Step();
    ASSERT_EQ(view->hooks(), (std::vector<std::string>{"begin", "end"}));
    // Refers into the view's list, so it is read before more input could make that list grow.
    const InputData& end = view->calls.back().data;
    EXPECT_TRUE(end.IsEnd());
    EXPECT_EQ(end.direction(), DirectionUtil::UpRight);
    // The delta is reported in world units: the pixel movement divided by 192.
    ExpectNear(end.deltaPosition(), {30.0f / 192.0f, 40.0f / 192.0f, 0});
    ExpectNear(end.worldPosition(), {30.0f / 192.0f, 40.0f / 192.0f, -0.5f});
    EXPECT_TRUE(swipe->swipeTriggered);

    // A long drag the other way and the release both come after the swipe was reported and add
    // nothing until the next press.
    Input::MovePointer(0, start + Vector2(-80, 0));
    Input::ReleasePointer(0);
    Step();
    EXPECT_EQ(view->calls.size(), 2u);
    EXPECT_EQ(raised, view->records());
}

// A drag of 20 pixels is too short, and its release over the tile gives an end with None and no
// delta. The tile reaches 96 pixels to each side, so 300 leaves it and the view gets the begin
// alone.
TEST_F(TileInputTest, SwipeReleasedWithoutASwipeEndsWithNone) {
    auto* swipe = MakeTile<SwipeInput>({0, 0, 0});
    swipe->minSwipeDistance = 50.0f;
    TileView* view = ViewOf(swipe);
    struct Case {
        Vector2 move;
        std::vector<std::string> hooks;
    };
    // Off the tile the drag hits nothing, and the release is no longer over the tile.
    const Case cases[] = {{{20, 0}, {"begin", "end"}}, {{300, 0}, {"begin"}}};
    for (const Case& c : cases) {
        view->calls.clear();
        Input::PressPointer(0, ScreenOf(0, 0));
        Input::MovePointer(0, ScreenOf(0, 0) + c.move);
        Input::ReleasePointer(0);
        Step();
        ASSERT_EQ(view->hooks(), c.hooks);
        if (c.hooks.size() < 2) continue;
        ExpectRecord(view->calls.back().data, InputPhase::End, {20.0f / 192.0f, 0, -0.5f},
                     DirectionUtil::None);
        EXPECT_TRUE(swipe->startPos.has_value());
    }
}

// Each component follows the pointer that pressed it. Ending the left hold must not touch the
// right one, and the right pointer's movement must not change the left tile's position.
TEST_F(TileInputTest, TwoPointersOnTwoHoldTilesAreTrackedApart) {
    auto* left = MakeTile<HoldInput>({-1, 0, 0});
    auto* right = MakeTile<HoldInput>({1, 0, 0});
    Input::PressPointer(0, ScreenOf(-1, 0));
    Input::PressPointer(1, ScreenOf(1, 0));
    Step();
    EXPECT_EQ(left->holdingPointerId, 0);
    EXPECT_EQ(right->holdingPointerId, 1);

    // The right pointer moves and the left one lets go.
    Input::MovePointer(1, ScreenOf(1.2f, 0.1f));
    Input::ReleasePointer(0);
    // Ten frames cover the left tile's release delay, while the right tile goes on updating with
    // its moved pointer, still inside its range from 0.5 to 1.5.
    Step(10);
    EXPECT_EQ(ViewOf(left)->calls.back().hook, "end");
    EXPECT_FALSE(left->isHolding);
    ExpectNear(left->currentWorldPos, {-1, 0, -0.5f});

    const auto rightHooks = ViewOf(right)->hooks();
    EXPECT_EQ(std::count(rightHooks.begin(), rightHooks.end(), "end"), 0);
    EXPECT_TRUE(right->isHolding);
    ExpectNear(ViewOf(right)->calls.back().data.worldPosition(), {1.2f, 0.1f, -0.5f});
}

}  // namespace
