/*
 * Drives an object's group opacity: the start hook picks both ends and stores them in the record,
 * the progress hook interpolates between them, and the end hook sets the exact target. A canvas
 * group is added when the object lacks one. The later hooks do nothing when the record holds no
 * fade data or the group is gone.
 */
#include "view_framework/UI/Transition/FadeTransition.h"

#include <algorithm>
#include <memory>

#include "platform/Log/Debug.h"
#include "view_framework/Extensions/EngineExtension.h"

namespace Keltonar::Vantrel {

void FadeTransition::OnAnimStart(TransitionInfo& info) {
    engine::GameObject* go = info.go.get();
    if (!go) {
        engine::Debug::LogWarning("GO should not be null!");
        return;
    }
    engine::CanvasGroup* group = EngineExtension::GetOrAddComponent<engine::CanvasGroup>(go);
    const float start = info.showing ? 0.0f : 1.0f;
    const float target = info.showing ? 1.0f : (info.invertDir ? 1.0f : 0.0f);
    const float current = group->alpha();
    // k is the share of the way already covered; equal ends would divide by zero. A hide that
    // begins at opacity 0.4 gives (0.4 - 1) / (0 - 1) = 0.6, so it continues from 0.4. At k = 0 or
    // 1 no fade was cut short, and it begins at start.
    const float k = start == target ? 0.0f : std::clamp((current - start) / (target - start), 0.0f, 1.0f);
    auto data = std::make_shared<FadeInfo>();
    data->canvasGroup = group;
    data->from = (k > 0 && k < 1) ? current : start;
    data->to = target;
    group->setAlpha(data->from);
    info.data = data;
}

void FadeTransition::OnAnimProgress(TransitionInfo& info, float p) {
    std::shared_ptr<FadeInfo> data;
    if (!info.TryGetData(data) || !data->canvasGroup) return;
    data->canvasGroup->setAlpha(data->from + (data->to - data->from) * p);
}

void FadeTransition::OnAnimEnd(TransitionInfo& info) {
    std::shared_ptr<FadeInfo> data;
    if (!info.TryGetData(data) || !data->canvasGroup) return;
    data->canvasGroup->setAlpha(data->to);
}

}  // namespace Keltonar::Vantrel
