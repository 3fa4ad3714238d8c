/*
 * Slides an object's anchored position between the origin and one parent width to the side. The
 * start hook measures the parent, fixes both ends and places the object at the first; the later
 * hooks interpolate and then land on the second. An object without a rectangle gets a warning and
 * no data, so these hooks leave it in place while the rest of the sequence goes on.
 */
#include "view_framework/UI/Transition/SlideTransition.h"

#include <memory>

#include <fmt/format.h>

#include "platform/Core/Transform.h"
#include "platform/Log/Debug.h"

namespace Keltonar::Vantrel {
namespace {

void Place(engine::RectTransform* rect, const engine::Vector3& position) {
    if (rect) rect->setAnchoredPosition(engine::Vector2(position.x, position.y));
}

}  // namespace

void SlideTransition::OnAnimStart(TransitionInfo& info) {
    engine::GameObject* go = info.go.get();
    if (!go) {
        engine::Debug::LogWarning("GO should not be null!");
        return;
    }
    auto* rect = go->GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Debug::LogWarning(fmt::format("Only support RectTransform - invalid GO: {0}", go->name()));
        return;
    }
    engine::Transform* parent = go->transform()->parent();
    const auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    // Without a parent rectangle the width is 0, so both ends are the origin and nothing slides.
    const float width = parentRect ? parentRect->rect().width : 0.0f;
    const engine::Vector2 offset(width, 0);
    engine::Vector2 from(0, 0);
    engine::Vector2 to(0, 0);
    // At a width of 1080 a show runs from 1080 to 0, or from -1080 when inverted; a hide runs from
    // 0 to -1080, or to 1080 when inverted.
    if (info.showing)
        from = FlipIf(info.invertDir, offset);
    else
        to = FlipIf(!info.invertDir, offset);
    auto data = std::make_shared<SlideInfo>();
    data->trans = rect;
    data->from = engine::Vector3(from, 0);
    data->to = engine::Vector3(to, 0);
    Place(rect, data->from);
    info.data = data;
}

void SlideTransition::OnAnimProgress(TransitionInfo& info, float p) {
    std::shared_ptr<SlideInfo> data;
    if (!info.TryGetData(data)) return;
    Place(data->trans.get(), data->from + (data->to - data->from) * p);
}

void SlideTransition::OnAnimEnd(TransitionInfo& info) {
    std::shared_ptr<SlideInfo> data;
    if (!info.TryGetData(data)) return;
    Place(data->trans.get(), data->to);
}

}  // namespace Keltonar::Vantrel
