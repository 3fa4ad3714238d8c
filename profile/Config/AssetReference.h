#pragma once

#include <string>

#include "platform/Serialization/JsonReader.h"

namespace LiveContent {

// The service's reference to a downloadable asset (a picture, an animation file): its id, name and kind.
struct AssetReference {
    std::string Id;
    std::string Name;
    std::string Kind;

    void FromJson(const engine::JsonReader& reader);
    bool operator==(const AssetReference&) const = default;
};

}  // namespace LiveContent
