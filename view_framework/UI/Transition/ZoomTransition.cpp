/*
 * Animates a transform's local scale between zero and one for showing or hiding. Starting stores a
 * ZoomInfo in the TransitionInfo; the progress and end steps read it back and do nothing when it
 * or its transform is missing.
 */
#include "view_framework/UI/Transition/ZoomTransition.h"

#include <algorithm>
#include <memory>

#include "platform/Log/Debug.h"

namespace Keltonar::Vantrel {

void ZoomTransition::OnAnimStart(TransitionInfo& info) {
    engine::GameObject* go = info.go.get();
    if (!go) {
        engine::Debug::LogWarning("GO should not be null!");
        return;
    }
    const engine::Vector3 zero(0, 0, 0);
    const engine::Vector3 one(1, 1, 1);
    const engine::Vector3 start = info.showing ? zero : one;
    const engine::Vector3 target = info.showing ? one : zero;
    auto data = std::make_shared<ZoomInfo>();
    data->trans = go->transform();
    const engine::Vector3 current = go->transform()->localScale();
    float k = 0;
    const float startLength = glm::length(start);
    const float targetLength = glm::length(target);
    if (startLength != targetLength)
        k = std::clamp((glm::length(current) - startLength) / (targetLength - startLength), 0.0f, 1.0f);
    // k is how far the current scale already lies on the way from start to target: showing from
    // scale 0.5 gives 0.866 / 1.732 = 0.5, so the zoom goes on from there. At 0 or 1 it begins at
    // start.
    data->from = (k > 0 && k < 1) ? current : start;
    data->to = target;
    go->transform()->setLocalScale(data->from);
    info.data = data;
}

void ZoomTransition::OnAnimProgress(TransitionInfo& info, float p) {
    std::shared_ptr<ZoomInfo> data;
    if (!info.TryGetData(data) || !data->trans) return;
    data->trans->setLocalScale(data->from + (data->to - data->from) * p);
}

void ZoomTransition::OnAnimEnd(TransitionInfo& info) {
    std::shared_ptr<ZoomInfo> data;
    if (!info.TryGetData(data) || !data->trans) return;
    data->trans->setLocalScale(data->to);
}

}  // namespace Keltonar::Vantrel
