/*
 * OnAnimStart works out the start and end of the panel's scale and the background's alpha and
 * stores them in the transition info. OnAnimProgress interpolates between them, and OnAnimEnd sets
 * the exact end values, both through Apply.
 */
#include "screens/UI/Popups/PopupZoomTransition.h"

#include <algorithm>
#include <memory>

#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"

namespace Screens {

namespace {

engine::Transform* ChildAt(engine::Transform* root, int32_t index) {
    // An index outside the children gives null, which leaves out that half of the effect while the
    // other half still runs.
    if (index < 0 || index >= root->childCount()) return nullptr;
    return root->GetChild(index);
}

}  // namespace

void PopupZoomTransition::OnAnimStart(Keltonar::Vantrel::TransitionInfo& info) {
    engine::GameObject* go = info.go.get();
    if (!go) {
        engine::Debug::LogWarning("GO should not be null!");
        return;
    }
    auto zoom = std::make_shared<PopupZoomInfo>();
    engine::Transform* background = ChildAt(go->transform(), bgChildIndex);
    zoom->bgGraphic = background ? background->GetComponent<engine::ui::Graphic>() : nullptr;
    zoom->trans = ChildAt(go->transform(), panelChildIndex);

    const engine::Vector3 zero(0, 0, 0);
    const engine::Vector3 one(1, 1, 1);
    zoom->from = info.showing ? zero : one;
    zoom->to = info.showing ? one : zero;
    if (zoom->trans) {
        // How far an interrupted zoom had come, by the length of the scale.
        const engine::Vector3 current = zoom->trans->localScale();
        const float fromLength = glm::length(zoom->from);
        // Showing with the panel at scale 0.5 gives (0.87 - 0) / (1.73 - 0) = 0.5; hiding from
        // there gives (0.87 - 1.73) / (0 - 1.73), again 0.5.
        const float t = std::clamp((glm::length(current) - fromLength) / (glm::length(zoom->to) - fromLength),
                                   0.0f, 1.0f);
        // At t = 0 or 1 the panel rests at an end and the full zoom runs: a panel at scale 1 that
        // is shown starts from 0.
        if (t > 0 && t < 1) zoom->from = current;
    }
    zoom->bgAlphaFrom = zoom->bgGraphic ? zoom->bgGraphic->color().a : 0.0f;
    zoom->bgAlphaTo = info.showing ? bgAlpha : 0.0f;
    info.data = zoom;
    // Set at once, so the panel does not stand at its old scale until the first progress call.
    if (zoom->trans) zoom->trans->setLocalScale(zoom->from);
}

void PopupZoomTransition::OnAnimProgress(Keltonar::Vantrel::TransitionInfo& info, float p) {
    std::shared_ptr<PopupZoomInfo> zoom;
    if (!info.TryGetData(zoom)) return;
    Apply(*zoom, zoom->from + (zoom->to - zoom->from) * p,
          zoom->bgAlphaFrom + (zoom->bgAlphaTo - zoom->bgAlphaFrom) * p);
}

void PopupZoomTransition::OnAnimEnd(Keltonar::Vantrel::TransitionInfo& info) {
    std::shared_ptr<PopupZoomInfo> zoom;
    if (!info.TryGetData(zoom)) return;
    Apply(*zoom, zoom->to, zoom->bgAlphaTo);
}

void PopupZoomTransition::Apply(const PopupZoomInfo& zoom, const engine::Vector3& scale, float alpha) {
    if (engine::Transform* panel = zoom.trans.get()) panel->setLocalScale(scale);
    if (engine::ui::Graphic* background = zoom.bgGraphic.get()) {
        engine::Color color = background->color();
        color.a = alpha;
        background->setColor(color);
    }
}

}  // namespace Screens
