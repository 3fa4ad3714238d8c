#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log/Debug.h"
#include "profile/Sorvane/Profile/ListWrapper.h"

namespace Sorvane::Profile {

// The id index over a stored list, with the changes that keep list and index in step.
template <IHasId T>
class ProfileListWrapper : public ListWrapper<T> {
public:
    using typename ListWrapper<T>::ItemPtr;
    using typename ListWrapper<T>::ItemList;
    using ListWrapper<T>::ListWrapper;

    // A stored list holds an id at most once, so an id already indexed is refused (and logged) instead of
    // being stored twice.
    void Add(ItemPtr item) {
        if (!item) throw std::invalid_argument("ProfileListWrapper::Add: the item is null");
        if (this->Dict.contains(item->Id)) {
            engine::Debug::LogWarning("[ProfileListWrapper] Id \"" + item->Id + "\" is already in the list");
            return;
        }
        this->Data.push_back(item);
        this->Dict.emplace(item->Id, std::move(item));
    }

    // Removes every stored entry with the id, so a repeated entry from an edited file cannot come back.
    void Remove(const std::string& id) {
        if (this->Dict.erase(id) == 0) return;
        std::erase_if(this->Data, [&id](const ItemPtr& item) { return item && item->Id == id; });
    }

    void Clear() {
        this->Data.clear();
        this->Dict.clear();
    }
};

}  // namespace Sorvane::Profile
