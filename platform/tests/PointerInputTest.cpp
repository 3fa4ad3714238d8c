/*
 * The tests queue pointer changes on Input, run a frame with Step(), and compare the events that
 * reached the handlers. A camera with a raycaster finds the collider under a pointer, and the
 * event system calls handlers on the hit object or its parents. Handlers append to one shared
 * journal, so the order across objects and pointers can be checked as a plain list of strings.
 * Queued changes have no effect on handlers until the frame runs, so several calls before one
 * Step() describe what happened within that frame.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Input/EventSystem.h"
#include "platform/Input/IBeginDragHandler.h"
#include "platform/Input/IDragHandler.h"
#include "platform/Input/IEndDragHandler.h"
#include "platform/Input/IPointerClickHandler.h"
#include "platform/Input/IPointerDownHandler.h"
#include "platform/Input/IPointerEnterHandler.h"
#include "platform/Input/IPointerExitHandler.h"
#include "platform/Input/IPointerMoveHandler.h"
#include "platform/Input/IPointerUpHandler.h"
#include "platform/Input/Input.h"
#include "platform/Input/PhysicsRaycaster.h"
#include "platform/Physics/BoxCollider.h"
#include "platform/Physics/BoxCollider2D.h"
#include "platform/Rendering/Camera.h"
#include "platform/tests/support/EngineTest.h"

namespace engine {
namespace {

// Shared by all handler classes below, which have no link to the fixture. SetUp empties it so that
// no test sees another's entries.
std::vector<std::string> journal;

// Writes "object:event:pointer" for every pointer event and keeps the last data of each kind.
class PointerRecorder : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerMoveHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    // Holds copies, so a test can read the data as it was when the event arrived, even after later
    // frames. The key is the event name used in the journal.
    std::map<std::string, PointerEventData> last;

    void OnPointerDown(PointerEventData& e) override { Record("down", e); }
    void OnPointerUp(PointerEventData& e) override { Record("up", e); }
    void OnPointerClick(PointerEventData& e) override { Record("click", e); }
    void OnPointerEnter(PointerEventData& e) override { Record("enter", e); }
    void OnPointerExit(PointerEventData& e) override { Record("exit", e); }
    void OnPointerMove(PointerEventData& e) override { Record("move", e); }
    void OnBeginDrag(PointerEventData& e) override { Record("beginDrag", e); }
    void OnDrag(PointerEventData& e) override { Record("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Record("endDrag", e); }

private:
    void Record(const std::string& kind, const PointerEventData& e) {
        // For pointer 3 pressed on the object "tile" this gives "tile:down:3".
        journal.push_back(gameObject()->name() + ":" + kind + ":" + std::to_string(e.pointerId));
        // Overwrites the entry of an earlier event of the same kind; a plain insert would keep the
        // first one.
        last.insert_or_assign(kind, e);
    }
};

// An orthographic camera at z -10 with size 5 on the 1080 x 1920 screen: 192 pixels per world unit,
// the world origin at the screen's centre.
Vector2 ScreenOf(float x, float y) {
    // The height of 1920 pixels shows 2 * 5 = 10 units, hence 192 per unit. ScreenOf(1.2, 0.9) is
    // (540 + 230.4, 960 + 172.8) = (770.4, 1132.8).
    return {540.0f + 192.0f * x, 960.0f + 192.0f * y};
}

class PointerInputTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        auto* cameraObject = GameObject::Create("Camera");
        cameraObject->transform()->setPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Camera>();
        // The size is not set here, so ScreenOf depends on the camera's default size being 5.
        camera->orthographic = true;
        cameraObject->AddComponent<PhysicsRaycaster>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // The collider keeps its default shape, which the tests take as a unit cube around the
    // position: half a unit, or 96 pixels, to each side and a front face at z - 0.5.
    static PointerRecorder* MakeTile(const std::string& name, const Vector3& position) {
        auto* object = GameObject::Create(name);
        object->transform()->setPosition(position);
        object->AddComponent<BoxCollider>();
        return object->AddComponent<PointerRecorder>();
    }
};

TEST_F(PointerInputTest, PressAndReleaseInOneFrameGiveEveryPressEventInOrder) {
    PointerRecorder* tile = MakeTile("tile", {1, 1, 0});
    // Off the tile's centre but within its span of 0.5 to 1.5, so the hit point can be told apart
    // from the object's position.
    Input::PressPointer(3, ScreenOf(1.2f, 0.9f));
    Input::ReleasePointer(3);
    // Nothing is sent while changes are being queued.
    EXPECT_TRUE(journal.empty());
    Step();
    // Enter comes before down, and the exit follows the click because the pointer ceases to exist
    // with its release.
    EXPECT_EQ(journal, (std::vector<std::string>{"tile:enter:3", "tile:down:3", "tile:up:3", "tile:click:3",
                                                 "tile:exit:3"}));
    const PointerEventData& down = tile->last.at("down");
    EXPECT_EQ(down.position, ScreenOf(1.2f, 0.9f));
    EXPECT_EQ(down.pressPosition, ScreenOf(1.2f, 0.9f));
    EXPECT_EQ(down.pointerCurrentRaycast.gameObject, tile->gameObject());
    EXPECT_NEAR(down.pointerCurrentRaycast.worldPosition.x, 1.2f, 1e-4f);
    EXPECT_NEAR(down.pointerCurrentRaycast.worldPosition.y, 0.9f, 1e-4f);
    // The ray runs along z from -10 and stops at the front face: 0 - 0.5.
    EXPECT_NEAR(down.pointerCurrentRaycast.worldPosition.z, -0.5f, 1e-4f);
    EXPECT_EQ(down.pointerEnter, tile->gameObject());
    EXPECT_EQ(tile->last.at("up").pointerPress, tile->gameObject());
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(3));
}

TEST_F(PointerInputTest, DragStartsAtTheThresholdAndStaysWithThePressedObject) {
    PointerRecorder* tile = MakeTile("tile", {0, 0, 0});
    Input::PressPointer(0, ScreenOf(0, 0));
    Step();
    // Drops the enter and down entries, leaving just the effect of the moves.
    journal.clear();
    // 9 pixels: a move over the tile, no drag yet.
    Input::MovePointer(0, ScreenOf(0, 0) + Vector2(9, 0));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"tile:move:0"}));
    // Measured from the press, this is sqrt(36 + 64) = 10 pixels, which is enough to start a drag
    // where 9 were not.
    Input::MovePointer(0, ScreenOf(0, 0) + Vector2(6, 8));
    Step();
    // The first move is left over from the previous frame. The new one is followed by beginDrag
    // and drag in the same frame.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"tile:move:0", "tile:move:0", "tile:beginDrag:0", "tile:drag:0"}));
    // The delta counts from the last position, not from the press: (6, 8) - (9, 0) = (-3, 8).
    EXPECT_EQ(tile->last.at("drag").delta, Vector2(-3, 8));
    EXPECT_TRUE(tile->last.at("drag").dragging);

    // Off the tile: exit, and the drag still goes to the pressed tile with nothing under the pointer.
    journal.clear();
    // Three units are 576 pixels, far outside the tile.
    Input::MovePointer(0, ScreenOf(3, 0));
    Input::ReleasePointer(0);
    Step();
    // The release gives no click after a drag, and up comes before endDrag.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"tile:exit:0", "tile:drag:0", "tile:up:0", "tile:endDrag:0"}));
    const PointerEventData& drag = tile->last.at("drag");
    EXPECT_FALSE(drag.pointerCurrentRaycast.isValid());
    EXPECT_EQ(drag.pointerCurrentRaycast.worldPosition, Vector3(0, 0, 0));
    EXPECT_FALSE(drag.pointerEnter);
}

TEST_F(PointerInputTest, HandlersAreFoundOnTheHitObjectOrItsParents) {
    auto* parent = GameObject::Create("parent");
    // The handler sits on the parent and the collider on the child, so each event has to climb one
    // level.
    parent->AddComponent<PointerRecorder>();
    auto* child = GameObject::Create("child", parent->transform());
    child->AddComponent<BoxCollider>();
    Input::PressPointer(0, ScreenOf(0, 0));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"parent:enter:0", "parent:down:0"}));
    const PointerEventData* data = EventSystem::current()->GetPointerEventData(0);
    ASSERT_NE(data, nullptr);
    // pointerEnter and rawPointerPress name the object that was hit, while pointerPress names the
    // one whose handler took the press.
    EXPECT_EQ(data->pointerEnter, child);
    EXPECT_EQ(data->pointerPress, parent);
    EXPECT_EQ(data->rawPointerPress, child);
}

TEST_F(PointerInputTest, NearestHitWinsOver3DAnd2DColliders) {
    MakeTile("box", {0, 0, 0});  // front face at z -0.5
    auto* flat = GameObject::Create("flat");
    flat->AddComponent<BoxCollider2D>();
    flat->AddComponent<PointerRecorder>();
    struct Case {
        float flatZ;
        std::string pressed;
    };
    for (const Case& c : {Case{-2.0f, "flat:down:0"}, Case{2.0f, "box:down:0"}}) {
        // Seen from z -10, the box's front face is 9.5 away. The flat collider is 8 away at z -2
        // and wins, but 12 away at z 2 and loses.
        flat->transform()->setPosition({0, 0, c.flatZ});
        journal.clear();
        Input::PressPointer(0, ScreenOf(0.1f, 0.1f));
        // Releasing in the same frame ends the pointer, so the next case can press pointer 0
        // again.
        Input::ReleasePointer(0);
        Step();
        ASSERT_GE(journal.size(), 2u);
        // Entry 0 is the enter event, entry 1 the press.
        EXPECT_EQ(journal[1], c.pressed);
    }
}

TEST_F(PointerInputTest, TwoPointersOnTwoObjectsAreTrackedApart) {
    PointerRecorder* left = MakeTile("left", {-1, 0, 0});
    PointerRecorder* right = MakeTile("right", {1, 0, 0});
    Input::PressPointer(0, ScreenOf(-1, 0));
    Input::PressPointer(1, ScreenOf(1, 0));
    Step();
    journal.clear();
    // 0.3 units are 57.6 pixels: past the drag threshold, yet still on the tile.
    Input::MovePointer(1, ScreenOf(1, 0.3f));
    Input::ReleasePointer(0);
    Step();
    // The entries follow the order in which the changes were queued, and releasing pointer 0
    // leaves the drag of pointer 1 alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"right:move:1", "right:beginDrag:1", "right:drag:1",
                                                 "left:up:0", "left:click:0", "left:exit:0"}));
    EXPECT_EQ(left->last.at("up").pointerId, 0);
    EXPECT_EQ(right->last.at("drag").pressPosition, ScreenOf(1, 0));
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(1));
}

TEST_F(PointerInputTest, EnterAndExitFollowAnObjectMovingUnderAStillPointer) {
    PointerRecorder* tile = MakeTile("tile", {0, 0, 0});
    Input::PressPointer(0, ScreenOf(0, 0));
    Step();
    // Input gets no change for this frame, so the exit must come from casting the ray again for a
    // pointer at rest.
    tile->transform()->setPosition({5, 0, 0});
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"tile:enter:0", "tile:down:0", "tile:exit:0"}));
    Input::ReleasePointer(0);
    Step();
    // Released off the tile: up without click.
    EXPECT_EQ(journal.back(), "tile:up:0");
}

// Takes presses only.
class Presser : public Behaviour,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler {
public:
    // The object name is fixed text, so this class fits only an object playing the child, and the
    // pointer id is left out.
    void OnPointerDown(PointerEventData&) override { journal.push_back("child:down"); }
    void OnPointerUp(PointerEventData&) override { journal.push_back("child:up"); }
    void OnPointerClick(PointerEventData&) override { journal.push_back("child:click"); }
};

// Takes drags for the pressed object below it.
class DragTaker : public Behaviour, public IDragHandler, public IEndDragHandler {
public:
    // There is no begin-drag handler in this class, so the journal of its test has no entry for
    // the start of the drag.
    void OnDrag(PointerEventData& e) override {
        journal.push_back("taker:drag:" + std::to_string(e.pointerId));
    }
    void OnEndDrag(PointerEventData& e) override {
        journal.push_back("taker:endDrag:" + std::to_string(e.pointerId));
    }
};

TEST_F(PointerInputTest, ADragTakenByAParentEndsThePressWithoutAClick) {
    auto* parent = GameObject::Create("parent");
    parent->AddComponent<DragTaker>();
    auto* child = GameObject::Create("child", parent->transform());
    child->AddComponent<BoxCollider>();
    child->AddComponent<Presser>();
    Input::PressPointer(0, ScreenOf(0, 0));
    // 38.4 pixels start a drag but stay on the child, so leaving the object cannot be the reason
    // for the missing click.
    Input::MovePointer(0, ScreenOf(0, 0.2f));
    Input::ReleasePointer(0);
    Step();
    // The child gets its up before the parent's first drag, because the drag went to another
    // object. Where the pressed object drags itself, up waits for the release.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"child:down", "child:up", "taker:drag:0", "taker:endDrag:0"}));
}

// Throws from its down handler.
class Thrower : public Behaviour, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("handler failed"); }
};

TEST_F(PointerInputTest, DisabledHandlersGetNothingAndAThrowingOneDoesNotStopTheOthers) {
    testing::LogCapture log;
    PointerRecorder* tile = MakeTile("tile", {0, 0, 0});
    tile->gameObject()->AddComponent<Thrower>();
    PointerRecorder* disabled = tile->gameObject()->AddComponent<PointerRecorder>();
    disabled->setEnabled(false);
    Input::PressPointer(0, ScreenOf(0, 0));
    Step();
    // Both recorders would write the same text, so a single entry per kind shows that the disabled
    // one was not called.
    EXPECT_EQ(journal, (std::vector<std::string>{"tile:enter:0", "tile:down:0"}));
    EXPECT_TRUE(log.Contains(LogType::Exception, "handler failed"));
    EXPECT_TRUE(disabled->last.empty());

    // Without an enabled event system nothing is sent.
    EventSystem::current()->setEnabled(false);
    journal.clear();
    Input::ReleasePointer(0);
    Step();
    EXPECT_TRUE(journal.empty());
    // current() gives no event system once the only one is disabled, so callers must check for
    // null.
    EXPECT_EQ(EventSystem::current(), nullptr);
}

TEST_F(PointerInputTest, InputKeepsTouchPhasesAndDropsInconsistentChanges) {
    testing::LogCapture log;
    Input::PressPointer(0, {10, 10});
    // Refused with a warning, as the pointer is down already; the touch keeps its first position
    // of (10, 10).
    Input::PressPointer(0, {20, 20});
    Input::MovePointer(7, {1, 1});
    Input::PressPointer(1, {50, 50});
    Input::ReleasePointer(1);
    Step();
    EXPECT_TRUE(log.Contains(LogType::Warning, "[Input] Pointer 0 is already down"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "[Input] Pointer 7 is not down"));
    // Three of the five changes were accepted: the press of 0, and the press and release of 1.
    ASSERT_EQ(Input::frameActions().size(), 3u);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 10));
    // A touch that begins and ends within one frame is reported once, as Ended.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);

    Input::MovePointer(0, {15, 12});
    Step();
    // The ended touch of pointer 1 was visible for one frame and is gone in the next.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // (15, 12) - (10, 10) = (5, 2).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 2));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::frameActions().empty());
    Input::ReleasePointer(0);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // ReleasePointer takes no position, so the action carries the one from the last move.
    EXPECT_EQ(Input::frameActions().front(), (PointerAction{PointerAction::Kind::Release, 0, {15, 12}}));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace engine
