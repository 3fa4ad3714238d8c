#pragma once

#include <algorithm>
#include <string>

#include "profile/Sorvane/Profile/DictionaryWrapper.h"

namespace Sorvane::Profile {

// The key index over a stored pair list, with the changes that keep list and index in step.
template <typename T>
class ProfileDictionaryWrapper : public DictionaryWrapper<T> {
public:
    using DictionaryWrapper<T>::DictionaryWrapper;

    // A key already indexed is updated in place rather than stored twice.
    void Add(const std::string& key, T item) {
        if (this->Dict.contains(key)) {
            Update(key, std::move(item));
            return;
        }
        this->Data.emplace_back(key, item);
        this->Dict.emplace(key, std::move(item));
    }

    // Removes every pair with the key, so a repeated pair from an edited file cannot come back.
    void Remove(const std::string& key) {
        if (this->Dict.erase(key) == 0) return;
        std::erase_if(this->Data, [&key](const auto& pair) { return pair.Key == key; });
    }

    // The first pair with the key keeps its place and takes the new value.
    void Update(const std::string& key, T item) {
        const auto found = this->Dict.find(key);
        if (found == this->Dict.end()) {
            Add(key, std::move(item));
            return;
        }
        found->second = item;
        const auto pair = std::find_if(this->Data.begin(), this->Data.end(),
                                       [&key](const auto& entry) { return entry.Key == key; });
        if (pair != this->Data.end()) pair->Value = std::move(item);
    }
};

}  // namespace Sorvane::Profile
