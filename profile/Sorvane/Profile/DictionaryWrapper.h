#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Log/Debug.h"
#include "profile/Sorvane/Utils/Pair.h"

namespace Sorvane::Profile {

// A key index over a stored list of key/value pairs; Data is the section's own list, not a copy.
template <typename T>
class DictionaryWrapper {
public:
    using PairList = std::vector<Utils::Pair<std::string, T>>;

    // A repeated key (only an edited file has one) keeps its first pair, with a warning, instead of
    // failing the whole section.
    explicit DictionaryWrapper(PairList& data) : Data(data) {
        for (const auto& pair : Data)
            if (!Dict.emplace(pair.Key, pair.Value).second)
                engine::Debug::LogWarning("[DictionaryWrapper] Duplicate key \"" + pair.Key +
                                          "\"; the first pair is kept");
    }
    virtual ~DictionaryWrapper() = default;

    // The value type's empty value for a key that is not present.
    T TryGet(const std::string& key) const {
        const auto found = Dict.find(key);
        return found == Dict.end() ? T{} : found->second;
    }

    PairList& Data;
    std::unordered_map<std::string, T> Dict;
};

}  // namespace Sorvane::Profile
