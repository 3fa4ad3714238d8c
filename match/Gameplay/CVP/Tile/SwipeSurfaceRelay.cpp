/*
 * Passes a pointer's press, drags and release on to an object behind the tiles. The press
 * raycasts, picks the first non-tile hit with a press handler and stores it in _targets under the
 * pointer id. Drags and the release look that entry up instead of casting again, so a gesture
 * stays with the object it began on. The release, a new press with the same id or a disable drops
 * the entry.
 */
#include "match/Gameplay/CVP/Tile/SwipeSurfaceRelay.h"

#include <algorithm>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Input/EventSystem.h"
#include "platform/Input/ExecuteEvents.h"
#include "platform/Input/PointerEventData.h"
#include "rhythm_engine/Rhythm/Core/IRhythmTile.h"

namespace Match {

namespace {

// Enough for every finger of both hands.
constexpr std::size_t kPointerSlots = 10;
constexpr std::size_t kHitSlots = 16;

// The search goes through the parents, so a hit on a tile's child object counts as the tile.
bool IsTile(const engine::GameObject* object) {
    return object && object->GetComponentInParent<Rhythm::IRhythmTile>(true) != nullptr;
}

}  // namespace

void SwipeSurfaceRelay::Awake() {
    _targets.reserve(kPointerSlots);
    _hits.reserve(kHitSlots);
}

void SwipeSurfaceRelay::OnDisable() {
    // A drag or release still under way then finds no target and goes nowhere.
    _targets.clear();
}

engine::GameObject* SwipeSurfaceRelay::RelayTarget(int32_t pointerId) const {
    const auto found = std::find_if(_targets.begin(), _targets.end(),
                                    [pointerId](const auto& entry) { return entry.first == pointerId; });
    return found == _targets.end() ? nullptr : found->second.get();
}

void SwipeSurfaceRelay::Forget(int32_t pointerId) {
    std::erase_if(_targets, [pointerId](const auto& entry) { return entry.first == pointerId; });
}

engine::GameObject* SwipeSurfaceRelay::FindSurfaceBehind(const engine::PointerEventData& eventData) {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return nullptr;
    // Hits of an earlier press must not be taken for hits of this one.
    _hits.clear();
    events->RaycastAll(eventData, _hits);
    for (const engine::RaycastResult& hit : _hits) {
        engine::GameObject* object = hit.gameObject.get();
        // Tiles in front of the surface are skipped: this one and any other it overlaps.
        if (!object || IsTile(object)) continue;
        // A hit without a press handler does not end the search; the next one is tried.
        if (engine::GameObject* target =
                engine::ExecuteEvents::GetEventHandler<engine::IPointerDownHandler>(object))
            return target;
    }
    return nullptr;
}

void SwipeSurfaceRelay::OnPointerDown(engine::PointerEventData& eventData) {
    // Keeps one entry per pointer: after a press whose release never came, RelayTarget would
    // return the old entry, as it takes the first match.
    Forget(eventData.pointerId);
    engine::GameObject* surface = FindSurfaceBehind(eventData);
    if (!surface) return;
    // Stored before the press is delivered, so RelayTarget already answers while the handler runs.
    _targets.emplace_back(eventData.pointerId, surface);
    engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(surface, eventData,
                                                                &engine::IPointerDownHandler::OnPointerDown);
}

void SwipeSurfaceRelay::OnDrag(engine::PointerEventData& eventData) {
    if (engine::GameObject* surface = RelayTarget(eventData.pointerId))
        engine::ExecuteEvents::ExecuteHierarchy<engine::IDragHandler>(surface, eventData,
                                                                      &engine::IDragHandler::OnDrag);
}

void SwipeSurfaceRelay::OnPointerUp(engine::PointerEventData& eventData) {
    // Must be read before Forget erases the entry.
    engine::GameObject* surface = RelayTarget(eventData.pointerId);
    Forget(eventData.pointerId);
    if (surface)
        engine::ExecuteEvents::Execute<engine::IPointerUpHandler>(surface, eventData,
                                                                  &engine::IPointerUpHandler::OnPointerUp);
}

}  // namespace Match
