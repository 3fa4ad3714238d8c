#pragma once

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "profile/Sorvane/Utils/Pair.h"

namespace Sorvane::Utils {

class PairExtensions {
public:
    // Each pair in order; a repeated key throws std::invalid_argument.
    template <typename TKey, typename TValue>
    static std::unordered_map<TKey, TValue> ToDictionary(const std::vector<Pair<TKey, TValue>>& pairs) {
        std::unordered_map<TKey, TValue> dictionary;
        for (const auto& pair : pairs)
            if (!dictionary.emplace(pair.Key, pair.Value).second)
                throw std::invalid_argument(
                    fmt::format("An item with the same key has already been added. Key: {}", pair.Key));
        return dictionary;
    }

    // The value of the first pair with the key; the value type's default when there is none.
    template <typename TKey, typename TValue>
    static TValue TryGet(const std::vector<Pair<TKey, TValue>>& pairs, const TKey& key) {
        for (const auto& pair : pairs)
            if (pair.Key == key) return pair.Value;
        return TValue{};
    }
};

}  // namespace Sorvane::Utils
