/*
 * Runs staggered animations as a coroutine. Each named play first rebuilds the item list from the
 * configured objects, then hands a copy of it to the static Play, which starts the items in order
 * and waits after each. Because the running sequence owns its copy, a later play can rebuild the
 * shared list without disturbing it.
 */
#include "view_framework/UI/AppearableList/AppearableList.h"

#include <utility>

#include "platform/Async/Waits.h"
#include "platform/Core/Component.h"

namespace Keltonar::Vantrel {

engine::Task<void> AppearableList::PlayAppear(engine::CancellationToken cancellation) {
    return Play(appearName, std::move(cancellation));
}

engine::Task<void> AppearableList::PlayDisappear(engine::CancellationToken cancellation) {
    return Play(disappearName, std::move(cancellation));
}

void AppearableList::CollectAppearables() {
    appearables.clear();
    for (const auto& entry : appearableObjects) {
        if (!entry || !entry->activeSelf()) continue;
        // An object that offers both interfaces counts as a single item, and its group is not
        // asked.
        if (auto* item = entry->GetComponent<IAppearable>()) {
            appearables.push_back(item);
        } else if (auto* group = entry->GetComponent<IAppearableGroup>()) {
            group->GetAppearables(appearables);
        }
    }
}

engine::Task<void> AppearableList::Play(std::string name, engine::CancellationToken cancellation) {
    CollectAppearables();
    return Play(appearables, interval, std::move(name), std::move(cancellation));
}

// The parameters are taken by value because the coroutine outlives the call. With an interval of
// 0.1 and three active items, they start at about 0, 0.1 and 0.2 seconds, and the task ends at
// about 0.3.
engine::Task<void> AppearableList::Play(std::vector<IAppearable*> items, float interval, std::string name,
                                        engine::CancellationToken cancellation) {
    // Items may be destroyed during the waits: hold each component by a handle that notices.
    std::vector<std::pair<IAppearable*, engine::Ref<engine::Component>>> entries;
    entries.reserve(items.size());
    for (IAppearable* item : items)
        entries.emplace_back(item, dynamic_cast<engine::Component*>(item));

    for (const auto& [item, component] : entries) {
        if (cancellation.IsCancellationRequested()) co_return;
        // Checked just before each play, since earlier waits leave time for an item to be
        // destroyed or hidden.
        if (!component || !component->gameObject()->activeInHierarchy()) continue;
        item->Play(name);
        co_await engine::Delay(interval, engine::DelayType::DeltaTime, cancellation);
    }
}

void AppearableList::OnEnable() {
    // Nobody awaits this sequence, so it gets the token tied to this object's destruction.
    if (playOnEnable) PlayAppear(GetCancellationTokenOnDestroy()).Forget();
}

}  // namespace Keltonar::Vantrel
