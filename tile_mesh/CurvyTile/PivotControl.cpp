/*
 * Builds a path point and converts directions or Euler angles into its stored rotation.
 */
#include "tile_mesh/CurvyTile/PivotControl.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include "platform/Math/Mathf.h"
#include "tile_mesh/CurvyTile/CurvyMath.h"

namespace TileMesh {

// Without a rotation the identity is stored and the explicit flag stays false, so the facing is
// left to the path.
PivotControl::PivotControl(const engine::Vector3& pos, std::optional<engine::Quaternion> rotation)
    : position(pos),
      rotation(rotation.value_or(engine::Quaternion(1, 0, 0, 0))),
      useExplicitRotation(rotation.has_value()) {}

void PivotControl::SetRotationFromDirection(const engine::Vector3& direction) {
    if (glm::dot(direction, direction) > 1e-4f) rotation = CurvyMath::LookFrame(direction);
}

void PivotControl::SetRotationFromEuler(const engine::Vector3& eulerAngles) {
    // GLM expects radians, and eulerAngleYXZ takes the y angle first, hence the argument order.
    const engine::Vector3 radians = eulerAngles * engine::Mathf::Deg2Rad;
    rotation = glm::normalize(glm::quat_cast(glm::eulerAngleYXZ(radians.y, radians.x, radians.z)));
}

}  // namespace TileMesh
