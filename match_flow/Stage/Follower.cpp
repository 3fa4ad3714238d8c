/*
 * Moves the object to its target once per frame, and leaves it where it is without a target.
 */
#include "match_flow/Stage/Follower.h"

namespace MatchFlow {

void Follower::LateUpdate() {
    if (!Target) return;
    const engine::Vector3 own = transform()->position();
    const engine::Vector3 target = Target->position() + Offset;
    transform()->setPosition(
        {FreezeX ? own.x : target.x, FreezeY ? own.y : target.y, FreezeZ ? own.z : target.z});
}

}  // namespace MatchFlow
