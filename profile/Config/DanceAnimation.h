/*
 * Declares the record of a dance animation, whose initializers give the values it has before
 * FromJson runs.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "profile/Config/AssetReference.h"
#include "profile/Config/BaseModel.h"
#include "profile/Config/DanceAnimationStage.h"

namespace LiveContent {

// One dance animation and the stage it plays in.
class DanceAnimation : public BaseModel {
public:
    // Qualified with the namespace to name the enumeration.
    LiveContent::DanceAnimationStage Stage = LiveContent::DanceAnimationStage::Idle;
    int32_t Type = 0;
    // Empty until an asset is read, so test it before use.
    std::optional<AssetReference> AssetBundleFile;
    std::string Id;
    std::string ResourceId;
    int32_t Tempo = 0;
    bool Loopable = false;

    void FromJson(const engine::JsonReader& reader) override;
};

}  // namespace LiveContent
