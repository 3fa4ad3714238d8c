#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "profile/Sorvane/Profile/IHasId.h"
#include "profile/Sorvane/Utils/ListExtensions.h"

namespace Sorvane::Profile {

// A read-only index by id over a stored list; Data is the section's own list, not a copy. A later item with
// the same id replaces an earlier one in the index.
template <IHasId T>
class ListWrapper {
public:
    using ItemPtr = std::shared_ptr<T>;
    using ItemList = std::vector<ItemPtr>;

    explicit ListWrapper(ItemList& data) : Data(data), Dict(Utils::ListExtensions::ToDictionary(data)) {}
    virtual ~ListWrapper() = default;

    int Count() const { return static_cast<int>(Data.size()); }
    bool Contains(const std::string& id) const { return Dict.contains(id); }
    ItemPtr TryGet(const std::string& id) const {
        const auto found = Dict.find(id);
        return found == Dict.end() ? nullptr : found->second;
    }
    ItemList& GetAll() const { return Data; }

    template <typename TPredicate>
    ItemList GetAllPredicate(TPredicate&& predicate) const {
        ItemList matches;
        for (const ItemPtr& item : Data)
            if (item && predicate(*item)) matches.push_back(item);
        return matches;
    }

    ItemList& Data;
    std::unordered_map<std::string, ItemPtr> Dict;
};

}  // namespace Sorvane::Profile
