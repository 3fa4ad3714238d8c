#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "profile/Sorvane/Profile/IHasId.h"

namespace Sorvane::Utils {

class ListExtensions {
public:
    // Each item under its id in list order; a later item with the same id replaces the earlier one. Null
    // entries are skipped.
    template <Profile::IHasId T>
    static std::unordered_map<std::string, std::shared_ptr<T>> ToDictionary(
        const std::vector<std::shared_ptr<T>>& items) {
        std::unordered_map<std::string, std::shared_ptr<T>> dictionary;
        for (const auto& item : items)
            if (item) dictionary.insert_or_assign(item->Id, item);
        return dictionary;
    }
};

}  // namespace Sorvane::Utils
