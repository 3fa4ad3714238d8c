/*
 * Turns an object about z, where a show ends at 0 and a hide starts there. The start hook keeps
 * the transform and both angles in the record, and the later hooks read them back or do nothing
 * when they are missing. The first angle is fixed, so an interrupted turn jumps to it instead of
 * continuing.
 */
#include "view_framework/UI/Transition/RotateTransition.h"

#include <memory>

#include "platform/Log/Debug.h"

namespace Keltonar::Vantrel {
namespace {

void SetAngle(engine::Transform* transform, float degrees) {
    // x and y are set to 0 as well, so a tilt the object had is lost.
    if (transform) transform->setEulerAngles(engine::Vector3(0, 0, degrees));
}

}  // namespace

void RotateTransition::OnAnimStart(TransitionInfo& info) {
    engine::GameObject* go = info.go.get();
    if (!go) {
        engine::Debug::LogWarning("GO should not be null!");
        return;
    }
    auto data = std::make_shared<RotateInfo>();
    data->trans = go->transform();
    if (info.showing) {
        data->from = info.invertDir ? -180.0f : 180.0f;
        data->to = 0;
    } else {
        data->from = 0;
        data->to = info.invertDir ? 180.0f : -180.0f;
    }
    SetAngle(data->trans.get(), data->from);
    info.data = data;
}

void RotateTransition::OnAnimProgress(TransitionInfo& info, float p) {
    std::shared_ptr<RotateInfo> data;
    if (!info.TryGetData(data)) return;
    // An inverted hide at p = 0.5 gives 0 + 180 * 0.5 = 90 degrees.
    SetAngle(data->trans.get(), data->from + (data->to - data->from) * p);
}

void RotateTransition::OnAnimEnd(TransitionInfo& info) {
    std::shared_ptr<RotateInfo> data;
    if (!info.TryGetData(data)) return;
    SetAngle(data->trans.get(), data->to);
}

}  // namespace Keltonar::Vantrel
