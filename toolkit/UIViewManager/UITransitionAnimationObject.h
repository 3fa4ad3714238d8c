/*
 * Declares a transition that holds one optional clip for showing and one for hiding. Both play
 * methods pass their clip to a static coroutine, so nothing about a running playback is stored
 * here and several views can use the same object.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/Effects/AnimationClip.h"
#include "toolkit/UIViewManager/UITransitionObject.h"

namespace Toolkit::Views {

// Plays a clip on the view's animation component, driven by hand on unscaled frame time so the game's time
// scale does not slow a menu down.
class UITransitionAnimationObject : public UITransitionObject {
public:
    // The names under which the clips are registered on the view's animation component and played.
    static constexpr const char* ShowClipName = "Show";
    static constexpr const char* HideClipName = "Hide";

    UITransitionAnimationObject() = default;
    UITransitionAnimationObject(std::optional<engine::AnimationClip> show,
                                std::optional<engine::AnimationClip> hide)
        : _animationShow(show), _animationHide(hide) {}

    engine::Task<void> PlayShow(UIView* view, engine::CancellationToken cancel) override;
    engine::Task<void> PlayHide(UIView* view, engine::CancellationToken cancel) override;

    const std::optional<engine::AnimationClip>& animationShow() const { return _animationShow; }
    // Takes effect from the next play; a running one works on its own copy.
    void setAnimationShow(std::optional<engine::AnimationClip> clip) { _animationShow = clip; }
    const std::optional<engine::AnimationClip>& animationHide() const { return _animationHide; }
    void setAnimationHide(std::optional<engine::AnimationClip> clip) { _animationHide = clip; }

private:
    // Clip, name and token are taken by value because the coroutine still needs them after its
    // caller has returned.
    static engine::Task<void> PlayAnimation(UIView* view, std::optional<engine::AnimationClip> clip,
                                            std::string clipName, engine::CancellationToken cancel);

    std::optional<engine::AnimationClip> _animationShow;
    std::optional<engine::AnimationClip> _animationHide;
};

}  // namespace Toolkit::Views
