/*
 * Plays a show or hide clip on a view and completes when the clip has run its length. Both
 * directions share one coroutine, which finds or adds the animation component, registers the clip
 * under a fixed name, then sets its time and samples it once per frame. Cancelling stops the
 * player and passes the exception on to the job that awaits the transition.
 */
#include "toolkit/UIViewManager/UITransitionAnimationObject.h"

#include <algorithm>

#include "platform/Async/OperationCanceledException.h"
#include "platform/Async/Waits.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Effects/Animation.h"
#include "platform/Log/Debug.h"
#include "platform/Loop/Time.h"
#include "toolkit/UIViewManager/UIView.h"
#include "toolkit/UIViewManager/UIViewAdapter.h"

namespace Toolkit::Views {

engine::Task<void> UITransitionAnimationObject::PlayShow(UIView* view, engine::CancellationToken cancel) {
    return PlayAnimation(view, _animationShow, ShowClipName, std::move(cancel));
}

engine::Task<void> UITransitionAnimationObject::PlayHide(UIView* view, engine::CancellationToken cancel) {
    return PlayAnimation(view, _animationHide, HideClipName, std::move(cancel));
}

// The clip is held at speed 0 and its time set each frame from the unscaled time that passed, so the
// player's own (scaled) clock never moves it.
engine::Task<void> UITransitionAnimationObject::PlayAnimation(UIView* view,
                                                              std::optional<engine::AnimationClip> clip,
                                                              std::string clipName,
                                                              engine::CancellationToken cancel) {
    if (!engine::Object::IsAlive(view)) {
        const std::string identifier = view && view->Adapter ? view->Adapter->AssetIdentifier() : "";
        engine::Debug::LogWarning("Can not see panel view to play Animation " + identifier);
        co_return;
    }
    auto* animation = view->GetComponent<engine::Animation>();
    if (!animation) {
        animation = view->gameObject()->AddComponent<engine::Animation>();
        // A component added here must not start by itself; playback is started below.
        animation->setPlayAutomatically(false);
    }
    // Without a clip the transition completes at once, without waiting a frame.
    if (!clip) co_return;

    // Checked after each wait, because the component can be destroyed with its view between
    // frames.
    const engine::Ref<engine::Animation> player(animation);
    animation->Stop();
    if (!animation->HasClip(clipName)) {
        // The parameter is a copy, so the configured clip keeps its own name. A clip the component
        // already holds under this name is used as it is.
        clip->name = clipName;
        animation->AddClip(*clip);
    }
    animation->setClip(clipName);
    animation->Play(clipName);
    const engine::AnimationClip* state = animation->GetClip(clipName);
    if (!state) {
        engine::Debug::LogWarning("Cannot find animation state.");
        co_return;
    }
    const float duration = state->length;
    animation->SetTime(clipName, 0.0f);
    animation->SetSpeed(clipName, 0.0f);
    // Applies the first pose now, before any frame is waited for.
    animation->Sample();

    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::unscaledDeltaTime();
        // Clamped so a long frame cannot run past the end: with a 0.5 s clip and 0.2 s frames the
        // times set are 0.2, 0.4 and 0.5.
        player->SetTime(clipName, std::clamp(elapsed, 0.0f, duration));
        player->Sample();
        try {
            co_await engine::NextFrame(cancel);
        } catch (const engine::OperationCanceledException&) {
            if (player) player->Stop();
            throw;
        }
        if (!player) co_return;
    }
    player->SetTime(clipName, duration);
    player->Sample();
    player->Stop();
    // One more frame passes after the final pose before the awaiting job goes on.
    co_await engine::NextFrame(cancel);
}

}  // namespace Toolkit::Views
