/*
 * Turns the frame's pointer actions into press, move, drag, release, click and hover calls on
 * scene objects. An early update step runs Process on the first live enabled system; it handles
 * the actions in order, then raycasts again for known pointers that had none. Each path refreshes
 * the raycast first, because hover, press target and click all follow from the top hit. A
 * pointer's data begins with a press and ends with its release; it is held in a local while
 * handlers run and goes back into the map only if the system is still active and enabled.
 */
#include "platform/Input/EventSystem.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "platform/Core/Transform.h"
#include "platform/Input/BaseRaycaster.h"
#include "platform/Input/ExecuteEvents.h"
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
#include "platform/Loop/PlayerLoop.h"
#include "platform/Rendering/Camera.h"

namespace engine {
namespace {

constexpr std::string_view kStepMarker = "engine.EventSystem";

std::vector<Ref<EventSystem>>& enabledSystems() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

// Lists the object first and its root last; a null object gives an empty chain, which the hover
// code reads as being over nothing.
std::vector<GameObject*> Ancestry(GameObject* object) {
    std::vector<GameObject*> chain;
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        chain.push_back(t->gameObject());
    return chain;
}

}  // namespace

EventSystem* EventSystem::current() {
    // The system enabled earliest wins; others stay idle until it is disabled or destroyed.
    for (const auto& system : enabledSystems()) {
        if (system) return system.get();
    }
    return nullptr;
}

void EventSystem::OnEnable() {
    auto& systems = enabledSystems();
    std::erase_if(systems, [this](const Ref<EventSystem>& s) { return !s || s == this; });
    systems.emplace_back(this);
    // The input step must come first in the frame, so it is installed before this one.
    Input::EnsureInstalled();
    // The step looks up the current system each time it runs rather than capturing this one, so it
    // stays valid after this system is gone.
    PlayerLoop::AppendStep(LoopPhase::EarlyUpdate, std::string(kStepMarker), [] {
        if (EventSystem* system = current()) system->Process();
    });
}

void EventSystem::OnDisable() {
    std::erase_if(enabledSystems(), [this](const Ref<EventSystem>& s) { return !s || s == this; });
    // Pointers are forgotten without up or exit calls. After a re-enable, their moves and releases
    // are ignored until a new press.
    _pointers.clear();
}

bool EventSystem::IsPointerOverGameObject(int32_t pointerId) const {
    const PointerEventData* data = GetPointerEventData(pointerId);
    return data && data->pointerEnter;
}

const PointerEventData* EventSystem::GetPointerEventData(int32_t pointerId) const {
    const auto found = _pointers.find(pointerId);
    return found == _pointers.end() ? nullptr : &found->second;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (const BaseRaycaster* raycaster : BaseRaycaster::allRaycasters())
        raycaster->Raycast(eventData, results);
    // Hits from cameras of greater depth come first, then nearer ones; a hit without a camera
    // counts as depth 0. The sort is stable, so full ties keep the order in which raycasters were
    // enabled and reported them.
    const auto depthOf = [](const RaycastResult& result) {
        const Camera* camera = result.module ? result.module->eventCamera() : nullptr;
        return camera ? camera->depth : 0.0f;
    };
    std::stable_sort(results.begin(), results.end(), [&](const RaycastResult& a, const RaycastResult& b) {
        const float depthA = depthOf(a), depthB = depthOf(b);
        if (depthA != depthB) return depthA > depthB;
        return a.distance < b.distance;
    });
}

void EventSystem::Process() {
    std::set<int32_t> changed;
    for (const PointerAction& action : Input::frameActions()) {
        changed.insert(action.pointerId);
        ProcessAction(action);
        // A handler may have disabled or destroyed this system.
        if (!isActiveAndEnabled()) return;
    }
    // Ids are copied out because handlers run in the next loop and the map is changed there, which
    // would upset iterating it directly.
    std::vector<int32_t> still;
    for (const auto& [id, data] : _pointers) {
        if (!changed.contains(id)) still.push_back(id);
    }
    for (const int32_t id : still) {
        const auto found = _pointers.find(id);
        if (found == _pointers.end()) continue;
        PointerEventData data = std::move(found->second);
        _pointers.erase(found);
        // The pointer did not move, but objects may have moved, appeared or vanished beneath it,
        // so hover is still brought up to date.
        data.delta = Vector2(0, 0);
        UpdateRaycast(data);
        HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
        // Leaving before the data is put back keeps the map empty, as OnDisable left it.
        if (!isActiveAndEnabled()) return;
        _pointers.insert_or_assign(id, std::move(data));
    }
}

void EventSystem::ProcessAction(const PointerAction& action) {
    // The pointer's data is taken out while its handlers run, so a handler that disables this system
    // cannot pull it away underneath.
    const auto found = _pointers.find(action.pointerId);
    if (action.kind == PointerAction::Kind::Press) {
        PointerEventData data(action.pointerId);
        data.position = action.position;
        ProcessPress(data);
        // A press replaces any data still held under the same id, so each press starts from a
        // fresh state.
        if (isActiveAndEnabled()) _pointers.insert_or_assign(action.pointerId, std::move(data));
        return;
    }
    // Moves and releases count only for a pointer whose press was seen here.
    if (found == _pointers.end()) return;
    PointerEventData data = std::move(found->second);
    _pointers.erase(found);
    if (action.kind == PointerAction::Kind::Release) {
        data.delta = Vector2(0, 0);
        // The data is not stored again, so the pointer is unknown once its release is handled.
        ProcessRelease(data);
        return;
    }
    // Must be taken before position is overwritten, or the delta would be zero.
    data.delta = action.position - data.position;
    data.position = action.position;
    ProcessMove(data);
    if (isActiveAndEnabled()) _pointers.insert_or_assign(action.pointerId, std::move(data));
}

void EventSystem::UpdateRaycast(PointerEventData& data) const {
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    // Without a hit the result is reset, so no object from an earlier raycast lingers; the screen
    // position is still filled in.
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
    if (results.empty()) data.pointerCurrentRaycast.screenPosition = data.position;
}

void EventSystem::ProcessPress(PointerEventData& data) {
    data.delta = Vector2(0, 0);
    data.pressPosition = data.position;
    data.dragging = false;
    data.eligibleForClick = true;
    UpdateRaycast(data);
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* hit = data.pointerCurrentRaycast.gameObject.get();
    // Hover is updated before the press is sent, so the object gets its enter call ahead of its
    // down call.
    HandlePointerExitAndEnter(data, hit);

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, data, &IPointerDownHandler::OnPointerDown);
    // When nothing takes the down call, the click handler becomes the pressed object, so that a
    // control handling clicks alone can still match on release.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

void EventSystem::ProcessMove(PointerEventData& data) {
    UpdateRaycast(data);
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
    if (data.IsPointerMoving()) {
        // Iterates over a copy, so the loop does not depend on the list inside the data that
        // handlers receive.
        const auto hovered = data.hovered;
        for (const auto& object : hovered)
            ExecuteEvents::Execute<IPointerMoveHandler>(object.get(), data,
                                                        &IPointerMoveHandler::OnPointerMove);
    }
    ProcessDrag(data);
}

bool EventSystem::ShouldStartDrag(const PointerEventData& data) const {
    const Vector2 moved = data.position - data.pressPosition;
    const auto threshold = static_cast<float>(pixelDragThreshold);
    // Compares squares, which avoids a square root. With a threshold of 10, a move of (6, 8) gives
    // 100 >= 100 and starts the drag. The distance is measured from the press position, so slow
    // movement adds up over frames.
    return glm::dot(moved, moved) >= threshold * threshold;
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.pointerDrag || !data.IsPointerMoving()) return;
    if (!data.dragging && ShouldStartDrag(data)) {
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(), data,
                                                  &IBeginDragHandler::OnBeginDrag);
        // Set after the begin call, so that handler still sees dragging as false. The same move
        // then goes on to OnDrag below.
        data.dragging = true;
    }
    if (!data.dragging) return;
    // A drag taken by another object than the pressed one ends that press without a click.
    if (data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data,
                                                  &IPointerUpHandler::OnPointerUp);
        // When the pressed object is also the drag target this block is skipped, so its release
        // can still produce a click after the drag.
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

void EventSystem::ProcessRelease(PointerEventData& data) {
    UpdateRaycast(data);
    GameObject* hit = data.pointerCurrentRaycast.gameObject.get();
    // The pressed object gets its up call wherever the pointer is lifted, and before any click.
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the handler under the release point to be the pressed object. Pressing one
    // button and releasing over another sends the up call to the first and a click to neither.
    if (data.eligibleForClick && data.pointerPress && data.pointerPress == clickHandler)
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, data,
                                                     &IPointerClickHandler::OnPointerClick);
    // Comes after up and click, and before the drag fields are cleared, so handlers of all three
    // still see the drag state.
    if (data.dragging && data.pointerDrag)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    // A lifted pointer is over nothing.
    HandlePointerExitAndEnter(data, nullptr);
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    // A null target does not return early even if nothing was entered, so hovered objects still
    // get their exit calls.
    if (newEnter && data.pointerEnter == newEnter) return;
    // Moving from A to its sibling B, both under P, gives the chain B, P and P's ancestors: A gets
    // exit, B gets enter, and P and above get neither.
    const std::vector<GameObject*> newChain = Ancestry(newEnter);
    const auto contains = [](const auto& list, const GameObject* object) {
        return std::any_of(list.begin(), list.end(), [object](const auto& entry) { return entry == object; });
    };

    // Hovered objects that are not under the pointer any more leave, deepest first; the shared parents
    // stay hovered and get neither exit nor enter.
    const auto previous = std::move(data.hovered);
    // A moved-from vector has unspecified contents, so it is emptied before the objects that stay
    // are added back.
    data.hovered.clear();
    for (const auto& object : previous) {
        // Destroyed objects drop out of the list without an exit call.
        if (!object) continue;
        if (contains(newChain, object.get())) {
            data.hovered.push_back(object);
            continue;
        }
        ExecuteEvents::Execute<IPointerExitHandler>(object.get(), data, &IPointerExitHandler::OnPointerExit);
    }
    // Set between the two loops: exit handlers still see the old target, enter handlers the new
    // one.
    data.pointerEnter = newEnter;
    for (GameObject* object : newChain) {
        if (contains(data.hovered, object)) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(object, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(object);
    }
}

}  // namespace engine
