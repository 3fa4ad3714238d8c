/*
 * Places the object on the track's first spline, evaluated in local space and then carried to
 * world space; rotation is left alone.
 */
#include "platform/VirtualCameras/SplineDolly.h"

#include "platform/Core/Transform.h"
#include "platform/Splines/SplineUtility.h"

namespace engine {

void SplineDolly::SetCameraPosition(float position) {
    _cameraPosition = position;
    Place();
}

void SplineDolly::Place() {
    // Without a track or a spline, the object stays put.
    if (!Track || Track->Splines().empty()) return;
    const Vector3 local = SplineUtility::EvaluatePosition(Track->Splines().front(), _cameraPosition);
    transform()->setPosition(Track->transform()->TransformPoint(local));
}

}  // namespace engine
