#pragma once

#include <string>

#include "platform/Core/Object.h"
#include "platform/Reflection/InvalidCastException.h"
#include "platform/Reflection/TypeRegistry.h"

namespace Keltonar::Vantrel {

// A source of packaged assets by id. The run-time form takes the wanted type; GetAsset<T> checks the answer.
class IAssetProvider {
public:
    virtual ~IAssetProvider() = default;

    // An asset of type (or a type derived from it) with that id, or null.
    virtual engine::Object* GetAsset(const std::string& assetId, const engine::TypeInfo& type) = 0;

    template <typename T>
    T* GetAsset(const std::string& assetId) {
        return CastAsset<T>(GetAsset(assetId, engine::TypeOf<T>()));
    }

    // An answer as a T: null stays null; an asset of another type throws InvalidCastException.
    template <typename T>
    static T* CastAsset(engine::Object* asset) {
        if (!asset) return nullptr;
        auto* typed = dynamic_cast<T*>(asset);
        if (!typed)
            throw engine::InvalidCastException::Between(asset->GetTypeName(), engine::TypeOf<T>().fullName());
        return typed;
    }
};

}  // namespace Keltonar::Vantrel
