#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Assets/Asset.h"
#include "view_framework/Audio2/Library/AudioList.h"

namespace Keltonar::Vantrel::Audio2 {

// Sounds by id over several lists; the first entry of an id, across the lists in order, wins. Entries added
// to the lists after the lookup is built are not seen until it is built again.
class AudioLibrary : public engine::Asset {
public:
    std::vector<std::shared_ptr<AudioList>> libraries;

    // Builds every list's table and the library's lookup.
    void InitializeLookups();
    // The entry with that id or null; builds the lookup on first use.
    std::shared_ptr<AudioContent> GetContent(const std::string& id);

private:
    std::unordered_map<std::string, std::shared_ptr<AudioContent>> _masterLookup;
    bool _initialized = false;
};

}  // namespace Keltonar::Vantrel::Audio2
