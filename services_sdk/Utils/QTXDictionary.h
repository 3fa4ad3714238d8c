#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Reflection/Payload.h"

namespace QTX {

// The SDK's loosely typed parameter map: string keys in insertion order, values of any kind. A nested map is
// held as a std::shared_ptr<QTXDictionary>, a list as a std::shared_ptr<std::vector<engine::Payload>>.
class QTXDictionary {
public:
    using Entry = std::pair<std::string, engine::Payload>;

    QTXDictionary() = default;
    QTXDictionary(std::initializer_list<Entry> entries) {
        for (const auto& entry : entries)
            Set(entry.first, entry.second);
    }

    // Replaces the value of a key already there (keeping its place), else appends.
    void Set(const std::string& key, engine::Payload value) {
        if (auto* existing = FindEntry(key)) {
            existing->second = std::move(value);
            return;
        }
        _entries.emplace_back(key, std::move(value));
    }
    // False (and nothing changes) when the key is already there.
    bool Add(const std::string& key, engine::Payload value) {
        if (ContainsKey(key)) return false;
        _entries.emplace_back(key, std::move(value));
        return true;
    }
    bool ContainsKey(const std::string& key) const { return Find(key) != nullptr; }
    const engine::Payload* Find(const std::string& key) const {
        const auto found = std::find_if(_entries.begin(), _entries.end(),
                                        [&](const Entry& entry) { return entry.first == key; });
        return found == _entries.end() ? nullptr : &found->second;
    }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    Entry* FindEntry(const std::string& key) {
        const auto found = std::find_if(_entries.begin(), _entries.end(),
                                        [&](const Entry& entry) { return entry.first == key; });
        return found == _entries.end() ? nullptr : &*found;
    }

    std::vector<Entry> _entries;
};

}  // namespace QTX
