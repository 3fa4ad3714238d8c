#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/Play/TapAction.h"
#include "platform/Math/Vector.h"

namespace Match {
class CVPMatchScene;
}
namespace Rhythm {
class RhythmContext;
class TileContext;
}  // namespace Rhythm

namespace app {

// Plays a taps script as a finger would, through injected pointers. An action falls on the first frame
// whose song time is at or past its own; it aims at the on-screen centre of the live tile in its lane whose
// note time is nearest, or at the lane's centre on the perfect line when the lane shows no tile. A tap
// presses and releases in one frame; a hold follows its tile from "down" to "up"; a swipe presses, moves
// its length in three frames and releases on the next.
class TapPlayer {
public:
    // The screen position of a lane's centre on the perfect line.
    using LaneLocator = std::function<engine::Vector2(int32_t lane)>;

    TapPlayer(std::vector<TapAction> actions, LaneLocator laneOnPerfectLine, float swipeLengthPixels);
    // Aimed at the match's lanes, its swipes twice as long as the match's swipe input needs.
    static std::unique_ptr<TapPlayer> ForMatch(const Match::CVPMatchScene& match,
                                               std::vector<TapAction> actions);

    // Once per frame, after the frame ran: the injections land in the next frame's input step.
    void Update(const Rhythm::RhythmContext& context);
    bool finished() const;

private:
    struct Hold {
        int32_t pointer = 0;
        std::weak_ptr<Rhythm::TileContext> tile;
        // From the tile's centre to the finger, kept while the tile scrolls.
        engine::Vector2 offset{0, 0};
        engine::Vector2 last{0, 0};
    };
    struct Swipe {
        int32_t pointer = 0;
        engine::Vector2 start{0, 0};
        engine::Vector2 movement{0, 0};
        int32_t movesDone = 0;
        bool released = false;
    };

    void Begin(const TapAction& action, const Rhythm::RhythmContext& context);
    void StepSwipes();
    void FollowHolds();
    // Ends a swipe still under way on the pointer before the pointer is used again.
    void FinishSwipe(int32_t pointer);
    std::shared_ptr<Rhythm::TileContext> NearestTile(const TapAction& action,
                                                     const Rhythm::RhythmContext& context) const;

    std::vector<TapAction> _actions;
    size_t _next = 0;
    LaneLocator _laneOnPerfectLine;
    float _swipeLength;
    std::vector<Hold> _holds;
    std::vector<Swipe> _swipes;
};

}  // namespace app
