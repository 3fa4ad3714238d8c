#pragma once

namespace Keltonar::Vantrel {

// Map lookups with a default.
class DictionaryExtension {
public:
    // The stored value of key, else defaultValue; the map is not changed.
    template <typename Map, typename Key, typename Value>
    static typename Map::mapped_type GetValueOrDefault(const Map& dict, const Key& key,
                                                       Value&& defaultValue) {
        const auto found = dict.find(key);
        if (found == dict.end()) return typename Map::mapped_type(static_cast<Value&&>(defaultValue));
        return found->second;
    }
};

}  // namespace Keltonar::Vantrel
