#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/Core/Object.h"
#include "platform/Core/Ref.h"
#include "view_framework/AssetManagement/IAssetProvider.h"
#include "view_framework/Folder/AssetFolderFlag.h"
#include "view_framework/Folder/AssetInfo.h"
#include "view_framework/Folder/AssetLoadMode.h"
#include "view_framework/Folder/AssetTypeInfo.h"
#include "view_framework/Folder/IAssetFolderChange.h"

namespace Keltonar::Vantrel {

// An ordered catalogue of assets of one type, each entry with an id. Filled as scene data, then only read.
// A lookup that finds an asset of another type than asked throws engine::InvalidCastException.
class AssetFolder {
public:
    AssetFolder() = default;
    AssetFolder(const AssetFolder&) = default;
    AssetFolder& operator=(const AssetFolder&) = default;
    virtual ~AssetFolder() = default;

    std::string assetTypeName;
    // Editor data: stored and carried, read by no run-time code.
    AssetLoadMode loadMode = AssetLoadMode::DirectRef;
    engine::Ref<engine::Object> folder;
    AssetFolderFlag flag = AssetFolderFlag::None;
    std::string customSearchPattern;
    int32_t searchDepth = 0;

    std::vector<AssetInfo> assets;
    // The owner; receives change notices when it implements the handler interfaces.
    engine::Ref<engine::Object> host;

    // Resolved from assetTypeName once; an empty or unknown name gives the engine's base object type.
    const AssetTypeInfo& AssetType();
    template <typename T>
    AssetFolder& SetAssetType() {
        _assetType = &AssetTypeInfo::Of<T>();
        assetTypeName = _assetType->fullName();
        return *this;
    }
    template <typename T>
    bool IsAssetType() {
        return AssetType().Is<T>();
    }
    void InvalidateAssetTypeCache() { _assetType = nullptr; }

    int32_t count() const { return static_cast<int32_t>(assets.size()); }
    std::shared_ptr<engine::Object> operator[](int32_t index) { return Get<engine::Object>(index); }
    AssetInfo* GetAssetInfo(int32_t index);
    // The first entry whose id equals assetId, or whose non-empty resource path does; -1 when none.
    int32_t FindIndex(const std::string& assetId) const;
    bool Has(const std::string& assetId) const { return FindIndex(assetId) != -1; }

    template <typename T>
    std::shared_ptr<T> Find(const std::string& assetId) {
        const int32_t index = FindIndex(assetId);
        return index < 0 ? nullptr : AssetAt<T>(index);
    }
    template <typename T>
    std::shared_ptr<T> Get(int32_t index) {
        if (index < 0 || index >= count()) return nullptr;
        return AssetAt<T>(index);
    }

    // Every present asset as T, in order; computed while walked, and each walk starts over.
    template <typename T>
    class Sequence;
    template <typename T>
    Sequence<T> GetAll() {
        return Sequence<T>(*this);
    }

    AssetFolder& DisableIDOnly() { return *this; }

    template <typename T>
    T* GetHandler() const {
        return dynamic_cast<T*>(host.get());
    }
    IAssetFolderChange* changeHandler() const { return GetHandler<IAssetFolderChange>(); }

    // The provider lookup: the first folder whose asset type is type or derives from it answers, also with
    // null; later folders are not searched.
    static std::shared_ptr<engine::Object> FindInFirstOfType(
        const std::vector<std::shared_ptr<AssetFolder>>& folders, const std::string& assetId,
        const AssetTypeInfo& type);

    // The stored fields; reading ends with OnAfterDeserialize. Entries come without direct references.
    void FromJson(const engine::JsonReader& reader);
    void ToJson(engine::JsonWriter& writer) const;

    virtual void OnBeforeSerialize() {}
    // Gives every entry the folder's asset type as the type of its resource load.
    virtual void OnAfterDeserialize();
    virtual void EnsureMeta(AssetInfo& /*entry*/) {}
    virtual void OnChangeInternal();

private:
    template <typename T>
    std::shared_ptr<T> AssetAt(int32_t index) {
        const std::shared_ptr<engine::Object>& asset = assets[static_cast<std::size_t>(index)].assetRef();
        if (!asset) return nullptr;
        IAssetProvider::CastAsset<T>(asset.get());
        return std::dynamic_pointer_cast<T>(asset);
    }

    const AssetTypeInfo* _assetType = nullptr;
};

template <typename T>
class AssetFolder::Sequence {
public:
    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::shared_ptr<T>;
        using difference_type = std::ptrdiff_t;
        using reference = const std::shared_ptr<T>&;
        using pointer = const std::shared_ptr<T>*;

        iterator() = default;
        explicit iterator(AssetFolder* folder) : _folder(folder) { Seek(); }
        reference operator*() const { return _current; }
        iterator& operator++() {
            ++_position;
            Seek();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const iterator& other) const { return _folder == other._folder; }

    private:
        // Moves to the next position with a present asset; the end when the folder runs out.
        void Seek() {
            for (; _folder && _position < _folder->count(); ++_position) {
                _current = _folder->Get<T>(_position);
                if (_current) return;
            }
            _folder = nullptr;
            _current.reset();
        }
        AssetFolder* _folder = nullptr;
        int32_t _position = 0;
        std::shared_ptr<T> _current;
    };

    explicit Sequence(AssetFolder& folder) : _folder(&folder) {}
    iterator begin() const { return iterator(_folder); }
    iterator end() const { return iterator(); }

private:
    AssetFolder* _folder;
};

// A folder whose entries carry a meta record of type TAssetMeta.
template <typename TAssetMeta>
class AssetFolderT : public AssetFolder {
public:
    void EnsureMeta(AssetInfo& entry) override {
        if (!entry.meta) entry.meta = std::make_shared<TAssetMeta>();
    }
};

}  // namespace Keltonar::Vantrel
