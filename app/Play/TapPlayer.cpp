/*
 * Turns a time-ordered script of taps, holds and swipes into pointer presses, moves and releases.
 * Each Update first advances the gestures already under way and then begins the actions that have
 * come due. Begin picks a target on screen and presses there; a hold or swipe then goes into its
 * list, where FollowHolds or StepSwipes carries it on in later frames. Both lists are keyed by
 * pointer number, which is how an "up" finds its hold and a new action finds an unfinished swipe.
 */
#include "app/Play/TapPlayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "match/Gameplay/CVP/Input/GlobalSwipeInputManager.h"
#include "match/Gameplay/CVP/Scene/CVPMatchScene.h"
#include "platform/App/Screen.h"
#include "platform/Core/Transform.h"
#include "platform/Input/Input.h"
#include "platform/Physics/Collider.h"
#include "platform/Rendering/Camera.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"

namespace app {

namespace {

// A swipe 60 pixels long to the right from x 100 is moved to 120, 140 and 160.
constexpr int32_t kSwipeMoves = 3;

engine::Vector2 ClampToScreen(const engine::Vector2& position) {
    // The last pixel is width - 1, so a 1920-wide screen allows 0 to 1919. The max keeps the upper
    // bound from going below 0, where std::clamp would be undefined.
    const auto width = static_cast<float>(std::max(engine::Screen::width() - 1, 0));
    const auto height = static_cast<float>(std::max(engine::Screen::height() - 1, 0));
    return {std::clamp(position.x, 0.0f, width), std::clamp(position.y, 0.0f, height)};
}

// The centre of what the pointer raycast hits on the tile, or its anchor when it has no collider.
std::optional<engine::Vector2> TileCentreOnScreen(const Rhythm::TileContext& tile) {
    const engine::Camera* camera = engine::Camera::main();
    engine::Transform* transform = tile.viewTrans();
    // Without a main camera or a view there is no position: Begin then falls back to the perfect
    // line, and FollowHolds leaves the finger where it is.
    if (!camera || !transform) return std::nullopt;
    const auto* collider = transform->GetComponentInChildren<engine::Collider>();
    const engine::Vector3 centre = collider ? collider->bounds().center() : transform->position();
    const engine::Vector3 screen = camera->WorldToScreenPoint(centre);
    return engine::Vector2(screen.x, screen.y);
}

// Screen directions of the swipe codes, y up.
engine::Vector2 DirectionVector(uint8_t direction) {
    // Half the square root of two, so diagonal directions have length 1 like the straight ones and
    // all swipes cover the same distance.
    constexpr float kDiagonal = 0.70710677f;
    switch (direction) {
        case 0:
            return {1, 0};
        case 1:
            return {0, 1};
        case 2:
            return {-1, 0};
        case 3:
            return {0, -1};
        case 4:
            return {kDiagonal, kDiagonal};
        case 5:
            return {-kDiagonal, kDiagonal};
        case 6:
            return {-kDiagonal, -kDiagonal};
        case 7:
            return {kDiagonal, -kDiagonal};
        default:
            return {0, 0};
    }
}

}  // namespace

std::unique_ptr<TapPlayer> TapPlayer::ForMatch(const Match::CVPMatchScene& match,
                                               std::vector<TapAction> actions) {
    // The locator keeps this bare pointer, so the match must outlive the player.
    const Match::CVPMatchScene* scene = &match;
    return std::make_unique<TapPlayer>(
        std::move(actions), [scene](int32_t lane) { return scene->PerfectLineScreenPosition(lane); },
        2 * match.swipeInput()->correctDirectionMinDistance);
}

TapPlayer::TapPlayer(std::vector<TapAction> actions, LaneLocator laneOnPerfectLine, float swipeLengthPixels)
    : _actions(std::move(actions)),
      _laneOnPerfectLine(std::move(laneOnPerfectLine)),
      _swipeLength(swipeLengthPixels) {
    // Sized once so that playing allocates nothing per frame.
    _holds.reserve(_actions.size());
    // An action adds at most one hold or one swipe, so neither list can outgrow the script.
    _swipes.reserve(_actions.size());
}

void TapPlayer::Update(const Rhythm::RhythmContext& context) {
    // Older gestures move before new ones begin, so a swipe pressed in this call makes its first
    // move in the next one.
    StepSwipes();
    FollowHolds();
    const double now = context.audioTime();
    // Actions are taken strictly in list order, so one with an earlier time placed behind a later
    // one waits for it. Several can begin in one frame: times 1.00 and 1.01 both start at 1.02.
    while (_next < _actions.size() && _actions[_next].time <= now) {
        Begin(_actions[_next], context);
        ++_next;
    }
}

bool TapPlayer::finished() const {
    // A hold stays in its list until its "up", so a script that leaves a finger down does not
    // count as finished.
    return _next >= _actions.size() && _holds.empty() && _swipes.empty();
}

void TapPlayer::Begin(const TapAction& action, const Rhythm::RhythmContext& context) {
    FinishSwipe(action.pointer);
    if (action.action == TapKind::Up) {
        std::erase_if(_holds, [&action](const Hold& hold) { return hold.pointer == action.pointer; });
        engine::Input::ReleasePointer(action.pointer);
        return;
    }

    const auto tile = NearestTile(action, context);
    const auto centre = tile ? TileCentreOnScreen(*tile) : std::nullopt;
    // The press is clamped to the screen but the unclamped target is kept, because a hold needs
    // the difference between them.
    const engine::Vector2 target = centre.value_or(_laneOnPerfectLine(action.lane));
    const engine::Vector2 press = ClampToScreen(target);
    engine::Input::PressPointer(action.pointer, press);
    switch (action.action) {
        case TapKind::Tap:
            engine::Input::ReleasePointer(action.pointer);
            break;
        case TapKind::Down:
            // The offset is zero unless clamping moved the press. A target at x -10 is pressed at
            // 0, giving an offset of 10, so when the tile's centre reaches 5 the finger is at 15.
            _holds.push_back({action.pointer, tile, press - target, press});
            break;
        case TapKind::Swipe:
            _swipes.push_back(
                {action.pointer, press, DirectionVector(action.direction) * _swipeLength, 0, false});
            break;
        case TapKind::Up:
            break;
    }
}

void TapPlayer::StepSwipes() {
    for (Swipe& swipe : _swipes) {
        if (swipe.movesDone < kSwipeMoves) {
            ++swipe.movesDone;
            const float share = static_cast<float>(swipe.movesDone) / kSwipeMoves;
            engine::Input::MovePointer(swipe.pointer, ClampToScreen(swipe.start + swipe.movement * share));
            continue;
        }
        // Reached on the update after the last move, so the release gets a frame of its own.
        engine::Input::ReleasePointer(swipe.pointer);
        swipe.released = true;
    }
    std::erase_if(_swipes, [](const Swipe& swipe) { return swipe.released; });
}

void TapPlayer::FollowHolds() {
    for (Hold& hold : _holds) {
        const auto tile = hold.tile.lock();
        // The hold does not keep its tile alive. Once the tile or its view is gone, or if there
        // was none at the press, the finger rests at its last position until the "up".
        if (!tile || !tile->hasView()) continue;
        const auto centre = TileCentreOnScreen(*tile);
        if (!centre) continue;
        const engine::Vector2 position = ClampToScreen(*centre + hold.offset);
        if (position == hold.last) continue;
        hold.last = position;
        engine::Input::MovePointer(hold.pointer, position);
    }
}

void TapPlayer::FinishSwipe(int32_t pointer) {
    const auto found = std::find_if(_swipes.begin(), _swipes.end(),
                                    [pointer](const Swipe& swipe) { return swipe.pointer == pointer; });
    if (found == _swipes.end()) return;
    // The remaining moves are injected at once so the swipe still covers its full length: with one
    // move done, the steps at 2/3 and 3/3 follow, then the release.
    for (int32_t move = found->movesDone + 1; move <= kSwipeMoves; ++move)
        engine::Input::MovePointer(
            pointer,
            ClampToScreen(found->start + found->movement * (static_cast<float>(move) / kSwipeMoves)));
    engine::Input::ReleasePointer(pointer);
    _swipes.erase(found);
}

std::shared_ptr<Rhythm::TileContext> TapPlayer::NearestTile(const TapAction& action,
                                                            const Rhythm::RhythmContext& context) const {
    std::shared_ptr<Rhythm::TileContext> nearest;
    double nearestDistance = 0;
    for (const auto& [index, tile] : context.tileMap()) {
        if (!tile || !tile->note || !tile->hasView() || tile->note->lane != action.lane) continue;
        // Measured from the scripted time, not the frame's, so a late frame does not change the
        // choice. For an action at 10.0, a note at 9.8 wins over one at 10.3.
        const double distance = std::abs(static_cast<double>(tile->note->time) - action.time);
        // The first candidate is taken whatever its distance; on a tie the tile met first stays.
        if (!nearest || distance < nearestDistance) {
            nearest = tile;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace app
