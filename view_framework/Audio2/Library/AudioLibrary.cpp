/*
 * Merges the sounds of several lists into one table by id, built on the first lookup or on
 * request.
 */
#include "view_framework/Audio2/Library/AudioLibrary.h"

namespace Keltonar::Vantrel::Audio2 {

void AudioLibrary::InitializeLookups() {
    for (const auto& list : libraries) {
        if (list) list->InitializeLookupTable();
    }
    _masterLookup.clear();
    for (const auto& list : libraries) {
        if (!list) continue;
        for (const auto& content : list->listSounds) {
            if (!content || content->audioIdString.empty()) continue;
            // try_emplace leaves an existing key alone, so an id present in lists one and two
            // resolves to the entry from list one.
            _masterLookup.try_emplace(content->audioIdString, content);
        }
    }
    _initialized = true;
}

std::shared_ptr<AudioContent> AudioLibrary::GetContent(const std::string& id) {
    // Built once, even if it comes out empty; an unknown id then returns null without another
    // rebuild.
    if (!_initialized) InitializeLookups();
    const auto found = _masterLookup.find(id);
    return found == _masterLookup.end() ? nullptr : found->second;
}

}  // namespace Keltonar::Vantrel::Audio2
