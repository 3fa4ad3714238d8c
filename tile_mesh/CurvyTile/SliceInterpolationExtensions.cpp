#include "tile_mesh/CurvyTile/SliceInterpolationExtensions.h"

#include "platform/Math/Mathf.h"
#include "tile_mesh/CurvyTile/CrossSection.h"
#include "tile_mesh/CurvyTile/CurvyMath.h"

namespace TileMesh {

using engine::Mathf;
using engine::Vector3;

std::shared_ptr<Slice> SliceInterpolationExtensions::InterpolateToSlice(const Slice& slice1,
                                                                        const Slice& slice2, float t,
                                                                        float targetPos,
                                                                        CrossSection& crossSection) {
    const float a = Mathf::Clamp01(t);
    auto slice = std::make_shared<Slice>();
    slice->center = slice1.center + (slice2.center - slice1.center) * a;
    const Vector3 forward1 = CurvyMath::Normalize(slice1.forward);
    const Vector3 forward2 = CurvyMath::Normalize(slice2.forward);
    if (glm::dot(forward1, forward2) > 0.999f) {
        slice->forward = forward1;
    } else {
        const engine::Quaternion turned =
            glm::slerp(CurvyMath::LookFrame(slice1.forward), CurvyMath::LookFrame(slice2.forward), a);
        slice->forward = turned * Vector3(0, 0, 1);
    }
    slice->length = Mathf::LerpUnclamped(slice1.length, slice2.length, a);
    slice->scaleLeft = Mathf::LerpUnclamped(slice1.scaleLeft, slice2.scaleLeft, a);
    slice->scaleRight = Mathf::LerpUnclamped(slice1.scaleRight, slice2.scaleRight, a);
    slice->uvV = Mathf::LerpUnclamped(slice1.uvV, slice2.uvV, a);
    slice->uvV2 = Mathf::LerpUnclamped(slice1.uvV2, slice2.uvV2, a);
    slice->pos = targetPos;
    crossSection.GenerateVertices(*slice);
    return slice;
}

}  // namespace TileMesh
