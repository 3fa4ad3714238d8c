#pragma once

#include "platform/Core/Behaviour.h"

namespace engine {

class GameObject;

// Opacity and input switches for a canvas object and everything below it. Enabled groups on the object and
// its parents combine (up to a group that ignores its parents): alphas multiply, and one group that is not
// interactable or does not block raycasts switches that off for the whole subtree.
class CanvasGroup final : public Behaviour {
public:
    CanvasGroup() = default;

    float alpha() const { return _alpha; }
    // Clamped to [0, 1].
    void setAlpha(float alpha);
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable) { _interactable = interactable; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void setBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void setIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // This group folded with its parents' groups.
    float effectiveAlpha() const;
    bool effectiveInteractable() const;
    bool effectiveBlocksRaycasts() const;

    // The groups that act on an object, from the object itself upwards.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
