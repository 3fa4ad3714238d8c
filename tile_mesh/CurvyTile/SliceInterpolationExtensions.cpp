/*
 * Blends two slices into a third and has the cross section build vertices for it. The overload
 * that returns a pointer allocates a slice and passes it to the writing overload, which does the
 * work. Centre, length, side scales and uv values mix linearly by the clamped fraction, while the
 * direction is chosen separately.
 */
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
    auto slice = std::make_shared<Slice>();
    InterpolateToSlice(slice1, slice2, t, targetPos, crossSection, *slice);
    return slice;
}

void SliceInterpolationExtensions::InterpolateToSlice(const Slice& slice1, const Slice& slice2, float t,
                                                      float targetPos, CrossSection& crossSection,
                                                      Slice& into) {
    const float a = Mathf::Clamp01(t);
    Vector3 forward;
    const Vector3 forward1 = CurvyMath::Normalize(slice1.forward);
    const Vector3 forward2 = CurvyMath::Normalize(slice2.forward);
    // A dot product of 0.999 is an angle of about 2.6 degrees. Below that angle the turn is
    // skipped and slice1's direction is used whatever t is.
    if (glm::dot(forward1, forward2) > 0.999f) {
        forward = forward1;
    } else {
        const engine::Quaternion turned =
            glm::slerp(CurvyMath::LookFrame(slice1.forward), CurvyMath::LookFrame(slice2.forward), a);
        forward = turned * Vector3(0, 0, 1);
    }
    into.Reset(slice1.center + (slice2.center - slice1.center) * a, forward,
               Mathf::LerpUnclamped(slice1.length, slice2.length, a),
               Mathf::LerpUnclamped(slice1.scaleLeft, slice2.scaleLeft, a),
               Mathf::LerpUnclamped(slice1.scaleRight, slice2.scaleRight, a));
    into.uvV = Mathf::LerpUnclamped(slice1.uvV, slice2.uvV, a);
    into.uvV2 = Mathf::LerpUnclamped(slice1.uvV2, slice2.uvV2, a);
    // The caller's distance is stored as given, neither derived from t nor checked against it. It
    // is set before the vertices are generated, so GenerateVertices receives a fully filled
    // record.
    into.pos = targetPos;
    crossSection.GenerateVertices(into);
}

}  // namespace TileMesh
