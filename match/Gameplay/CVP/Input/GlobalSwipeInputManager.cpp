/*
 * Follows each pointer from press to release and turns its movement into at most one swipe, given
 * to a single tile. OnPointerDown opens an entry in _activeSwipes under the pointer's id. While
 * there is a context, OnDrag tries the growing movement on every event until a tile takes it, and
 * OnPointerUp makes a last try if none did, then drops the entry. ProcessSwipeOnTiles filters the
 * tile map and calls the handler of the remaining tile nearest in time. The log, panel and path
 * views read the same entries without changing them.
 */
#include "match/Gameplay/CVP/Input/GlobalSwipeInputManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "match/Gameplay/CVP/CV3GameConfig.h"
#include "match/Gameplay/CVP/CVPExtensions.h"
#include "match/Gameplay/CVP/Tile/TileSwipe.h"
#include "platform/App/Application.h"
#include "platform/Core/Transform.h"
#include "platform/GUI/GUI.h"
#include "platform/GUI/GUIStyle.h"
#include "platform/Input/PointerEventData.h"
#include "platform/Log/Debug.h"
#include "platform/Util/Format.h"
#include "rhythm_engine/Input/DirectionUtil.h"
#include "rhythm_engine/Input/IInputHandler.h"
#include "rhythm_engine/Input/InputData.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

namespace Match {

namespace {

// The gesture panel's inner margin and line pitch, in pixels.
constexpr float kDebugPadding = 10;
constexpr float kDebugLineHeight = 30;

// A set iterates in ascending order, so 7, 1 and 3 read "1, 3, 7"; an empty set gives an empty
// string.
std::string JoinIndices(const std::set<int32_t>& indices) {
    std::string joined;
    for (const int32_t index : indices) {
        if (!joined.empty()) joined += ", ";
        joined += std::to_string(index);
    }
    return joined;
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::string PointText(engine::Vector2 point) {
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

}  // namespace

void GlobalSwipeInputManager::Awake() {
    Rhythm::RhythmBehaviour::Awake();
    _guiRegistration = engine::GUIDrawerRegistration(this, this);
}

void GlobalSwipeInputManager::Start() {
    Rhythm::RhythmBehaviour::Start();
    // A camera that is already assigned wins over the main one. With neither, IsTileInSwipePath is
    // false for every tile and no swipe lands.
    if (!mainCamera) mainCamera = engine::Camera::main();
}

GlobalSwipeInputManager::Movement GlobalSwipeInputManager::Measure(const SwipeData& swipe) {
    // Measures the straight line from press to current point, not the distance travelled, so
    // moving back towards the start shrinks it. From (100, 100) to (130, 140) the delta is (30,
    // 40) and the distance 50.
    const engine::Vector2 d = swipe.currentScreenPos - swipe.startScreenPos;
    return {d, Rhythm::DirectionUtil::GetDirection({d.x, d.y, 0}), glm::length(d)};
}

void GlobalSwipeInputManager::OnPointerDown(engine::PointerEventData& eventData) {
    // A repeated press of a pointer that is already followed is ignored, so the gesture keeps its
    // first start point.
    if (_activeSwipes.contains(eventData.pointerId)) return;
    SwipeData& swipe = _activeSwipes[eventData.pointerId];
    swipe.startScreenPos = eventData.position;
    // Both points start equal, so a press without movement measures a distance of 0.
    swipe.currentScreenPos = eventData.position;
}

void GlobalSwipeInputManager::OnDrag(engine::PointerEventData& eventData) {
    if (!context()) return;
    const auto found = _activeSwipes.find(eventData.pointerId);
    // Once a tile has taken the swipe, further movement is ignored and the current point stays
    // where it was at that moment.
    if (found == _activeSwipes.end() || found->second.swipeTriggered) return;
    SwipeData& swipe = found->second;
    swipe.currentScreenPos = eventData.position;
    const Movement movement = Measure(swipe);
    // If no tile qualifies, swipeTriggered stays false and the next drag event tries again with
    // the longer path.
    ProcessSwipeOnTiles(movement.direction, swipe, movement.distance);
}

void GlobalSwipeInputManager::OnPointerUp(engine::PointerEventData& eventData) {
    if (!context()) return;
    const auto found = _activeSwipes.find(eventData.pointerId);
    if (found == _activeSwipes.end()) return;
    SwipeData& swipe = found->second;
    if (!swipe.swipeTriggered) {
        swipe.currentScreenPos = eventData.position;
        const Movement movement = Measure(swipe);
        // Set before the hand-over, so a drag of the same pointer arriving during it returns
        // early. The gesture is spent here whether or not a tile takes it.
        swipe.swipeTriggered = true;
        ProcessSwipeOnTiles(movement.direction, swipe, movement.distance);
    }
    // The hand-over may have resumed the game, whose listeners could have touched the map.
    _activeSwipes.erase(eventData.pointerId);
}

Rhythm::IInputHandler* GlobalSwipeInputManager::SwipeHandlerOf(const Rhythm::TileContext& tile) {
    // The cast gives null for a tile without a view or with another kind of view, which is how
    // callers tell swipe tiles from the rest.
    return dynamic_cast<TileSwipe*>(tile.view());
}

void GlobalSwipeInputManager::ProcessSwipeOnTiles(uint8_t direction, SwipeData& swipeData,
                                                  float swipeDistance) {
    Rhythm::RhythmContext* c = context();
    if (!c || c->tileMap().empty()) return;
    // The path and candidate buffers are reused between calls, so frequent drag events don't
    // allocate each time. Both must be emptied first: old candidates hold raw tile pointers from
    // an earlier call.
    FillSwipePath(swipeData.startScreenPos, swipeData.currentScreenPos, _path);
    _candidates.clear();
    for (const auto& [index, tile] : c->tileMap()) {
        if (swipeData.processedTiles.contains(index)) continue;
        Rhythm::IInputHandler* handler = SwipeHandlerOf(*tile);
        if (!handler) continue;
        if (tile->Status() != Rhythm::TileStatus::None && tile->Status() != Rhythm::TileStatus::Swipe)
            continue;
        // A wrong direction doesn't rule a tile out; it only selects the other radius and minimum
        // distance. If the minimums were 50 for a match and 100 for a mismatch, a 70-pixel swipe
        // would reach only tiles expecting its direction.
        const bool match =
            CVPExtensions::IsDirectionMatch(direction, CVPExtensions::GetTileExpectedDirection(*tile));
        if (!IsTileInSwipePath(*tile, _path, match ? correctDirectionRadius : wrongDirectionRadius)) continue;
        if (!IsTileTouchable(*tile)) continue;
        if (swipeDistance < (match ? correctDirectionMinDistance : wrongDirectionMinDistance)) continue;
        if (!tile->note) continue;
        const float t = std::abs(c->GetTimeDistanceToNote(*tile->note));
        // The limit itself is excluded, and the negated comparison also drops a NaN time, which
        // would otherwise upset the sort.
        if (!(t < maxTimeDistanceThreshold)) continue;
        _candidates.push_back({t, tile.get(), handler});
    }
    if (_candidates.empty()) return;
    // Ties keep note-index order, so equal candidates always resolve the same way.
    std::stable_sort(_candidates.begin(), _candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.timeDistance < b.timeDistance; });
    const Candidate chosen = _candidates.front();
    // Index and position are read before the calls below run other code, so recording the tile
    // afterwards doesn't need the tile itself.
    const int32_t index = chosen.tile->index;
    const engine::Vector3 position = GetTileWorldPosition(*chosen.tile);
    // A swipe after a revive restarts play, like a touch.
    if (c->GameState() == Rhythm::GameEvent::GAME_REVIVE) c->ResumeGame();
    // The tile gets the whole gesture as one End input, carrying the direction actually swiped
    // even when it isn't the expected one.
    chosen.handler->OnInputEnd(
        Rhythm::InputData(Rhythm::InputPhase::End, position, engine::Vector3(0, 0, 0), direction));
    swipeData.processedTiles.insert(index);
    // This flag stops OnDrag and OnPointerUp from offering the same gesture to a second tile.
    swipeData.swipeTriggered = true;
}

std::vector<engine::Vector2> GlobalSwipeInputManager::GetSwipePath(engine::Vector2 start,
                                                                   engine::Vector2 end) const {
    std::vector<engine::Vector2> path;
    FillSwipePath(start, end, path);
    return path;
}

void GlobalSwipeInputManager::FillSwipePath(engine::Vector2 start, engine::Vector2 end,
                                            std::vector<engine::Vector2>& path) const {
    // Samples lie at most half the matching radius apart, so a fast swipe can't jump over a tile
    // between two points. With radius 100 the step is 50; a 220-pixel swipe needs ceil(4.4) = 5
    // segments, giving 6 points 44 pixels apart.
    const float step = correctDirectionRadius * 0.5f;
    const float segments = step > 0 ? std::ceil(glm::length(end - start) / step) : 2.0f;
    // At least two segments are used, even for a swipe of zero length. A count that isn't finite
    // is replaced before the cast, because converting infinity or NaN to an integer is undefined.
    const int32_t n = std::max(2, std::isfinite(segments) ? static_cast<int32_t>(segments) : 2);
    path.clear();
    // The inclusive bound makes n + 1 points, so both the start and the end are tested.
    for (int32_t i = 0; i <= n; ++i)
        path.push_back(start + (end - start) * (static_cast<float>(i) / static_cast<float>(n)));
}

bool GlobalSwipeInputManager::IsTileInSwipePath(const Rhythm::TileContext& tile,
                                                const std::vector<engine::Vector2>& path,
                                                float radius) const {
    const engine::Transform* view = tile.viewTrans();
    if (!view || !mainCamera) return false;
    const engine::Vector3 screen = mainCamera->WorldToScreenPoint(view->position());
    // Depth is dropped, so the radius is a distance in screen pixels and the edge of the circle
    // counts as inside.
    const engine::Vector2 target(screen.x, screen.y);
    return std::any_of(path.begin(), path.end(),
                       [&](const engine::Vector2& point) { return glm::distance(point, target) <= radius; });
}

bool GlobalSwipeInputManager::IsTileTouchable(const Rhythm::TileContext& tile) const {
    const Rhythm::RhythmContext* c = context();
    // The game config decides when there is one; otherwise the tile's status alone does.
    if (const auto config = c ? c->GetGameConfig<CV3GameConfig>() : nullptr)
        return config->IsTileTouchable(tile);
    return tile.Status() == Rhythm::TileStatus::None || tile.Status() == Rhythm::TileStatus::Swipe;
}

engine::Vector3 GlobalSwipeInputManager::GetTileWorldPosition(const Rhythm::TileContext& tile) {
    const engine::Transform* view = tile.viewTrans();
    // A tile without a view reports the origin.
    return view ? view->position() : engine::Vector3(0, 0, 0);
}

bool GlobalSwipeInputManager::HasTileMatchingDirection(uint8_t direction,
                                                       engine::Vector2 startScreenPos) const {
    const Rhythm::RhythmContext* c = context();
    if (!c) return false;
    // A path of one point reduces the test to the press position: is a swipe tile expecting this
    // direction within the matching radius? Status, touchability and timing play no part here.
    const std::vector<engine::Vector2> point{startScreenPos};
    for (const auto& [index, tile] : c->tileMap()) {
        if (!SwipeHandlerOf(*tile)) continue;
        if (!CVPExtensions::IsDirectionMatch(direction, CVPExtensions::GetTileExpectedDirection(*tile)))
            continue;
        if (IsTileInSwipePath(*tile, point, correctDirectionRadius)) return true;
    }
    return false;
}

void GlobalSwipeInputManager::LogActiveSwipes() const {
    if (!engine::Application::isPlaying()) {
        engine::Debug::Log("Cannot log active swipes - not in play mode");
        return;
    }
    engine::Debug::Log(fmt::format("=== Active Swipes Count: {} ===", _activeSwipes.size()));
    if (_activeSwipes.empty()) {
        engine::Debug::Log("No active swipes");
        return;
    }
    for (const auto& [pointerId, swipe] : _activeSwipes) {
        const Movement movement = Measure(swipe);
        std::string line = fmt::format("[Pointer {}] ", pointerId);
        line += "Start: " + PointText(swipe.startScreenPos) + ", ";
        line += "Current: " + PointText(swipe.currentScreenPos) + ", ";
        line += "Delta: " + PointText(movement.delta) + ", ";
        line += fmt::format("Distance: {:.2f}, ", movement.distance);
        line +=
            "Direction: " + std::string(Rhythm::DirectionUtil::GetDirectionName(movement.direction)) + ", ";
        line += "Triggered: " + BoolText(swipe.swipeTriggered) + ", ";
        line += "Processed Tiles: [" + JoinIndices(swipe.processedTiles) + "]";
        engine::Debug::Log(line);
    }
}

GlobalSwipeInputManager::DebugPanel GlobalSwipeInputManager::GetDebugPanel() const {
    DebugPanel panel;
    // A panel without lines is the signal to OnGUI that there is nothing to draw.
    if (!engine::Application::isPlaying() || !debugShowData) return panel;
    const engine::Color white{1, 1, 1, 1};
    // `y` is the running offset of the next line. The title sits at 10 and the first text line at
    // 50; one gesture adds seven lines of 30, so the area ends up 260 + 10 = 270 high.
    float y = kDebugPadding;
    panel.lines.push_back({"=== Active Swipes Debug ===", y, 24, true, {1, 0.92156863f, 0.015686275f, 1}});
    y += 40;
    auto add = [&](std::string text) {
        panel.lines.push_back({std::move(text), y, 0, false, white});
        y += kDebugLineHeight;
    };
    if (_activeSwipes.empty()) add("No active swipes");
    for (const auto& [pointerId, swipe] : _activeSwipes) {
        const Movement movement = Measure(swipe);
        add(engine::Format::String("Pointer ID: {0}", pointerId));
        add(engine::Format::String("Start: ({0:F1}, {1:F1})", swipe.startScreenPos.x,
                                   swipe.startScreenPos.y));
        add(engine::Format::String("Current: ({0:F1}, {1:F1})", swipe.currentScreenPos.x,
                                   swipe.currentScreenPos.y));
        add(engine::Format::String("Delta: ({0:F1}, {1:F1}) | Distance: {2:F1}", movement.delta.x,
                                   movement.delta.y, movement.distance));
        add(engine::Format::String("Direction: {0} ({1})",
                                   Rhythm::DirectionUtil::GetDirectionName(movement.direction),
                                   movement.direction));
        add(engine::Format::String("Triggered: {0}", swipe.swipeTriggered));
        add("Processed Tiles: [" + JoinIndices(swipe.processedTiles) + "]");
    }
    panel.area = engine::Rect(0, 0, 820, y + kDebugPadding);
    return panel;
}

std::vector<GlobalSwipeInputManager::DebugPath> GlobalSwipeInputManager::GetDebugPaths() const {
    std::vector<DebugPath> paths;
    if (!engine::Application::isPlaying() || !debugDraw || !mainCamera) return paths;
    static constexpr engine::Color kColors[] = {
        {1, 0.92156863f, 0.015686275f, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, 1}};
    size_t gesture = 0;
    for (const auto& [pointerId, swipe] : _activeSwipes) {
        // The counter also advances for gestures skipped below, so a path's colour doesn't change
        // when another gesture triggers. A sixth gesture takes the first colour again.
        const engine::Color color = kColors[gesture++ % std::size(kColors)];
        if (!swipe.swipeTriggered) continue;
        DebugPath path{{}, color};
        // Uses the same sampling as the hit test, so the drawn points are the ones tiles were
        // tested against.
        for (const engine::Vector2& point : GetSwipePath(swipe.startScreenPos, swipe.currentScreenPos))
            path.points.push_back(mainCamera->ScreenToWorldPoint({point.x, point.y, 10}));
        paths.push_back(std::move(path));
    }
    return paths;
}

void GlobalSwipeInputManager::OnGUI() {
    // Cheap when the panel is off: no lines are built outside play or without debugShowData.
    const DebugPanel panel = GetDebugPanel();
    if (panel.lines.empty()) return;
    // The tint is global GUI state; it is put back after the box so that the text and later
    // drawing aren't coloured by it.
    const engine::Color tint = engine::GUI::color();
    engine::GUI::setColor(panel.background);
    engine::GUI::Box(panel.area, "");
    engine::GUI::setColor(tint);
    // One style copy serves all lines, so the loop sets size, weight and colour every time;
    // otherwise the bold title would carry over into the lines after it.
    engine::GUIStyle style = engine::GUI::skin().label;
    for (const DebugLine& line : panel.lines) {
        style.fontSize = line.fontSize;
        style.fontStyle = line.bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
        style.normal.textColor = line.color;
        // Line offsets are relative to the panel, and the padding is taken off both sides: an
        // 820-pixel panel leaves 800 for text.
        engine::GUI::Label(engine::Rect(panel.area.x + kDebugPadding, panel.area.y + line.y,
                                        panel.area.width - 2 * kDebugPadding, kDebugLineHeight),
                           line.text, style);
    }
}

}  // namespace Match
