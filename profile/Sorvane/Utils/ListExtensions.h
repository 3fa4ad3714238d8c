#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Serialization/JsonReader.h"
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

    // Reads a stored list and drops the null entries a hand-edited file may hold. The list is left as it
    // was when the key is missing; true when it was read.
    template <typename T>
    static bool ReadSkippingNulls(const engine::JsonReader& reader, const char* key,
                                  std::vector<std::shared_ptr<T>>& list) {
        std::vector<std::shared_ptr<T>> loaded;
        if (!reader.Read(key, loaded)) return false;
        std::erase(loaded, nullptr);
        list = std::move(loaded);
        return true;
    }
};

}  // namespace Sorvane::Utils
