/*
 * Each LateUpdate either steps the three axes towards the goal through SmoothDamp, keeping their
 * speeds in velocity for the next frame, or jumps there when one axis alone is more than
 * maxDistance away.
 */
#include "tile_mesh/CurvyTile/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "platform/Loop/Time.h"

namespace TileMesh {

float CameraFollow::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                               float deltaTime) {
    if (!(deltaTime > 0)) return current;
    // Keeps omega finite when the smooth time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A close polynomial fit of exp(-x), stable for any step.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    // From 0 towards 1 at rest, with smoothTime 0.2 and deltaTime 0.02: omega is 10, decay about
    // 0.819, temp -0.2, so the output is about 0.017 and the velocity about 1.64.
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        currentVelocity = 0.0f;
    }
    return output;
}

void CameraFollow::LateUpdate() {
    if (!target) return;
    const engine::Vector3 goal = target->position() + offset;
    const engine::Vector3 current = transform()->position();
    const engine::Vector3 gap = glm::abs(goal - current);
    if (gap.x > maxDistance || gap.y > maxDistance || gap.z > maxDistance) {
        transform()->setPosition(goal);
        // Otherwise the speed from before the jump would push the next smoothed step.
        velocity = engine::Vector3(0);
        return;
    }
    const float dt = engine::Time::deltaTime();
    transform()->setPosition({SmoothDamp(current.x, goal.x, velocity.x, smoothTimeX, dt),
                              SmoothDamp(current.y, goal.y, velocity.y, smoothTimeY, dt),
                              SmoothDamp(current.z, goal.z, velocity.z, smoothTimeZ, dt)});
}

}  // namespace TileMesh
