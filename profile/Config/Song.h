/*
 * Declares a catalogue song that keeps its own values as fields and its links to other records as
 * id lists. Each list has an accessor that looks the records up again, so a song holds no pointers
 * to them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "profile/Config/AssetReference.h"
#include "profile/Config/BaseModel.h"
#include "profile/Config/DanceAnimation.h"
#include "profile/Config/ResourceItem.h"
#include "profile/Config/SongDifficulty.h"
#include "profile/Config/VCamPreset.h"
#include "profile/Config/VCamScaledPreset.h"

namespace LiveContent {

// One song of the catalogue: its media links, difficulty, price and camera presets.
class Song : public BaseModel {
public:
    // Empty by default, so test it before dereferencing.
    std::optional<AssetReference> CoverImage;
    std::string Id;
    std::string Title;
    std::string Artist;
    std::string AudioLink;
    std::string JsonLink;
    std::string ArtLink;
    int32_t Tempo = 0;
    LiveContent::SongDifficulty Difficulty = LiveContent::SongDifficulty::Easy;
    std::string PreviewStartLink;
    std::string EndingStartLink;
    std::string PreviewLoopLink;
    std::string EndingLoopLink;
    // Only stored here; the accessors below ignore it.
    bool Hidden = false;
    // Service ids of the referenced records, resolved anew on every read.
    std::vector<std::string> ShowTimeVCamsIds;
    std::vector<std::string> ShowTimeAnimationsIds;
    std::vector<std::string> UnlockCostIds;
    // The intro and outro ids name VCamScaledPreset records, while show time uses plain VCamPreset
    // ones. The two types are unrelated, so an id put in the wrong list resolves to null.
    std::vector<std::string> IntroVCamIds;
    std::vector<std::string> OutroVCamIds;

    // Every call builds a new vector with a lookup per non-empty id, so keep the result instead of
    // calling again inside a loop.
    std::vector<std::shared_ptr<const LiveContent::VCamPreset>> ShowTimeVCams() const;
    std::vector<std::shared_ptr<const LiveContent::DanceAnimation>> ShowTimeAnimations() const;
    std::vector<std::shared_ptr<const LiveContent::ResourceItem>> UnlockCost() const;
    std::vector<std::shared_ptr<const LiveContent::VCamScaledPreset>> IntroVCam() const;
    std::vector<std::shared_ptr<const LiveContent::VCamScaledPreset>> OutroVCam() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
