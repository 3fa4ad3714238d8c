#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"

namespace Sorvane::UI {

// The base of list views that spawn item views from a template. Items placed in the scene in advance are
// used first; only the spawned items beyond them are instantiated and later destroyed.
template <typename T>
class ListBase : public engine::Behaviour {
    static_assert(std::is_base_of_v<engine::Component, T>, "list items are item-view components");

public:
    // Settings.
    engine::Ref<engine::Transform> container;
    engine::Ref<T> itemTemplate;
    // Absent when the scene placed none.
    std::optional<std::vector<engine::Ref<T>>> preplacedItems;

    const std::vector<engine::Ref<T>>& Items() const { return _items; }

    void Setup() { Clear(); }

    T* SpawnItem() {
        const size_t spawned = _items.size();
        T* item = nullptr;
        if (preplacedItems && spawned < preplacedItems->size()) {
            item = (*preplacedItems)[spawned].get();
            if (item) item->gameObject()->SetActive(true);
        } else {
            item = InstantiateItem();
        }
        _items.push_back(item);
        return item;
    }

    // Which way an item goes depends only on the count, so items are removed from the end of the list.
    void RemoveItem(T* item) {
        if (_items.size() > preplacedCount()) {
            DestroyItem(item);
        } else if (engine::Object::IsAlive(item)) {
            item->gameObject()->SetActive(false);
        }
        const auto found = std::find(_items.begin(), _items.end(), item);
        if (found != _items.end()) _items.erase(found);
    }

    void Clear() {
        if (preplacedItems) {
            for (const auto& item : *preplacedItems) {
                if (item) item->gameObject()->SetActive(false);
            }
        }
        while (!_items.empty())
            RemoveItem(_items.back().get());
    }

protected:
    ListBase() = default;

    // A copy of the template's object under the container, laid out there rather than at the template's
    // world position.
    virtual T* InstantiateItem() {
        if (!itemTemplate) return nullptr;
        engine::GameObject* copy = engine::Instantiate(itemTemplate->gameObject(), container.get());
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    virtual void DestroyItem(T* item) {
        if (engine::Object::IsAlive(item)) engine::Object::Destroy(item->gameObject());
    }

private:
    size_t preplacedCount() const { return preplacedItems ? preplacedItems->size() : 0; }

    std::vector<engine::Ref<T>> _items;
};

}  // namespace Sorvane::UI
