#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Assets/Asset.h"
#include "view_framework/Audio2/Library/AudioContent.h"

namespace Keltonar::Vantrel::Audio2 {

// A list of sounds with an id lookup built from it.
class AudioList : public engine::Asset {
public:
    std::vector<std::shared_ptr<AudioContent>> listSounds;
    std::unordered_map<std::string, std::shared_ptr<AudioContent>> LookupTable;

    // Rebuilds LookupTable; missing entries and entries without an id are skipped, the first of an id wins.
    void InitializeLookupTable();
};

}  // namespace Keltonar::Vantrel::Audio2
