/*
 * Runs the common show and hide sequence. CreateAnim takes the target's record from the shared
 * map, cancels what ran there, calls the before hook, activates the target and starts a tween that
 * feeds the progress hook. On completion, Complete sets the end state, calls the after hook,
 * clears the record and sets the activation. A target has one record for all transitions, so a new
 * animation also replaces one started by another asset.
 */
#include "view_framework/UI/Transition/TransitionBase.h"

#include "platform/Tween/Tweens.h"

namespace Keltonar::Vantrel {

std::unordered_map<int32_t, std::shared_ptr<TransitionInfo>>& TransitionBase::_map() {
    static std::unordered_map<int32_t, std::shared_ptr<TransitionInfo>> map;
    return map;
}

std::shared_ptr<TransitionInfo> TransitionBase::GetInfo(engine::GameObject* go, bool autoNew) {
    if (!go) return nullptr;
    auto& map = _map();
    const auto found = map.find(go->GetInstanceID());
    if (found != map.end()) return found->second;
    if (!autoNew) return nullptr;
    auto info = std::make_shared<TransitionInfo>(go);
    map.emplace(go->GetInstanceID(), info);
    return info;
}

void TransitionBase::ClearInfos() {
    for (auto& [id, info] : _map())
        info->Stop();
    _map().clear();
}

void TransitionBase::CreateAnim(engine::GameObject* target, float animTime, bool showing, bool invertDir,
                                ITransitionHandler* handler) {
    const std::shared_ptr<TransitionInfo> info = GetInfo(target, true);
    if (!info) return;
    // Stop also clears the handler, so it must come before the new values. The replaced animation
    // gets no after hook.
    info->Stop();
    info->handler = handler;
    info->showing = showing;
    info->invertDir = invertDir;
    if (handler) showing ? handler->OnBeforeShow() : handler->OnBeforeHide();
    target->SetActive(true);
    OnAnimStart(*info);

    // The asset stays alive while one of its animations runs, when it is shared.
    const std::shared_ptr<TransitionBase> keep = weak_from_this().lock();
    // The record holds the tween and the tween holds these callbacks, so a strong reference would
    // form a cycle.
    const std::weak_ptr<TransitionInfo> weakInfo = info;
    auto tween =
        engine::Tweens::To(0.0f, 1.0f, animTime > 0 ? animTime : 0.0f, [this, keep, weakInfo](float p) {
            if (const auto current = weakInfo.lock()) OnAnimProgress(*current, p);
        });
    tween->SetEase(easing).SetLink(target).OnComplete([this, keep, weakInfo] {
        if (const auto current = weakInfo.lock()) Complete(current);
    });
    info->tween = tween;
    // Killing with completion runs Complete before this call returns. The record must already hold
    // the tween by then, or the finished tween would be stored after the clean-up.
    if (animTime <= 0) tween->Kill(true);
}

void TransitionBase::Complete(const std::shared_ptr<TransitionInfo>& info) {
    // The end hook reads the record's data, so it runs before Stop drops it.
    OnAnimEnd(*info);
    ITransitionHandler* handler = info->handler;
    const bool showing = info->showing;
    if (handler) showing ? handler->OnAfterShow() : handler->OnAfterHide();
    engine::GameObject* target = info->go.get();
    info->Stop();
    // Done last, so the after-hide hook still finds the target active.
    if (target) target->SetActive(showing);
}

}  // namespace Keltonar::Vantrel
