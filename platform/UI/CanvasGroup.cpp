/*
 * Folds the groups above an object into one opacity or one input switch. The three static queries
 * share a single upward walk and differ in what they gather and when they stop; the effective
 * getters run them from the group's own object, or fall back to its own value without one.
 */
#include "platform/UI/CanvasGroup.h"

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "platform/Math/Mathf.h"

namespace engine {

namespace {

// Calls visit for each enabled group acting on the object, nearest first, until one ignores its parents
// or visit returns false.
template <typename Visit>
void ForEachGroup(const GameObject& object, Visit&& visit) {
    for (const Transform* each = object.transform(); each; each = each->parent()) {
        for (const CanvasGroup* group : each->gameObject()->GetComponents<CanvasGroup>()) {
            // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk
            // either.
            if (!group->enabled()) continue;
            // The visit comes first because a group that ignores its parents still counts itself.
            if (!visit(*group)) return;
            if (group->ignoreParentGroups()) return;
        }
    }
}

}  // namespace

void CanvasGroup::setAlpha(float alpha) {
    _alpha = Mathf::Clamp01(alpha);
}

float CanvasGroup::AlphaAt(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        alpha *= group.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // Stopping at the first false keeps a group further up from overwriting it with true.
        interactable = group.interactable();
        return interactable;
    });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        blocks = group.blocksRaycasts();
        return blocks;
    });
    return blocks;
}

float CanvasGroup::effectiveAlpha() const {
    return gameObject() ? AlphaAt(*gameObject()) : _alpha;
}

bool CanvasGroup::effectiveInteractable() const {
    return gameObject() ? InteractableAt(*gameObject()) : _interactable;
}

bool CanvasGroup::effectiveBlocksRaycasts() const {
    return gameObject() ? BlocksRaycastsAt(*gameObject()) : _blocksRaycasts;
}

}  // namespace engine
