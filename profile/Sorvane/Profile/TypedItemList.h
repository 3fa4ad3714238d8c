#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "platform/Log/Debug.h"
#include "platform/Serialization/JsonReader.h"
#include "platform/Serialization/JsonWriter.h"
#include "profile/Sorvane/Profile/IHasId.h"
#include "profile/Sorvane/Profile/IHasType.h"

namespace Sorvane::Profile {

// A stored list (file form {"list": [...]}) with three in-memory indexes: by id, one item per type and all
// items per type. The indexes are built on the first query or Add and do not follow changes made to the list
// returned by GetAll, nor changes of an item's id or type.
template <typename TItem, typename TItemType>
requires IHasId<TItem> && IHasType<TItem, TItemType>
class TypedItemList {
public:
    using ItemPtr = std::shared_ptr<TItem>;
    using ItemList = std::vector<ItemPtr>;

    // The stored list itself.
    ItemList& GetAll() { return _list; }
    const ItemList& GetAll() const { return _list; }

    ItemPtr TryGetById(const std::string& id) {
        BuildIndexes();
        const auto found = _itemById.find(id);
        return found == _itemById.end() ? nullptr : found->second;
    }

    // After a load, the last item of the type in the list; for a type first added during the run, the first
    // item added.
    ItemPtr GetSingleByType(TItemType type) {
        BuildIndexes();
        const auto found = _singleItemByType.find(type);
        return found == _singleItemByType.end() ? nullptr : found->second;
    }

    // The index's own list for the type, registered empty when the type has none, so later additions of the
    // type show up in it.
    ItemList& GetMultipleByType(TItemType type) {
        BuildIndexes();
        return _multipleItemByType[type];
    }

    // Appends the item unless its id is present; then existingItem is the present item and nothing changes.
    bool Add(ItemPtr item, ItemPtr& existingItem) {
        if (!item) throw std::invalid_argument("TypedItemList::Add: the item is null");
        BuildIndexes();
        if (const auto found = _itemById.find(item->Id); found != _itemById.end()) {
            existingItem = found->second;
            return false;
        }
        _list.push_back(item);
        _itemById.emplace(item->Id, item);
        _singleItemByType.try_emplace(item->Type, item);
        GetMultipleByType(item->Type).push_back(item);
        existingItem = nullptr;
        return true;
    }
    bool Add(ItemPtr item) {
        ItemPtr existing;
        return Add(std::move(item), existing);
    }

    void FromJson(const engine::JsonReader& reader) {
        ItemList list;
        if (!reader.Read("list", list)) return;
        const auto nulls = std::erase(list, nullptr);
        if (nulls > 0)
            engine::Debug::LogWarning(fmt::format("[TypedItemList] Dropped {} null item(s)", nulls));
        _list = std::move(list);
        _indexed = false;
    }
    void ToJson(engine::JsonWriter& writer) const { writer.Write("list", _list); }

private:
    // Ids must be distinct; a repeated id (a file edited outside the game) keeps its first entry, and the
    // later ones are dropped from the list so index and list agree again.
    void BuildIndexes() {
        if (_indexed) return;
        _indexed = true;
        _itemById.clear();
        _singleItemByType.clear();
        _multipleItemByType.clear();
        std::erase_if(_list, [this](const ItemPtr& item) {
            if (!item) return true;
            if (_itemById.emplace(item->Id, item).second) return false;
            engine::Debug::LogWarning("[TypedItemList] Duplicate id \"" + item->Id +
                                      "\" in the stored list; the first entry is kept");
            return true;
        });
        for (const ItemPtr& item : _list) {
            _singleItemByType.insert_or_assign(item->Type, item);
            _multipleItemByType[item->Type].push_back(item);
        }
    }

    ItemList _list;
    bool _indexed = false;
    std::unordered_map<std::string, ItemPtr> _itemById;
    std::unordered_map<TItemType, ItemPtr> _singleItemByType;
    std::unordered_map<TItemType, ItemList> _multipleItemByType;
};

}  // namespace Sorvane::Profile
