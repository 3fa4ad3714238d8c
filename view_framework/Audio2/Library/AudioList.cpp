/*
 * Builds a list's id table from its sounds, starting empty so that a rebuild drops removed
 * entries.
 */
#include "view_framework/Audio2/Library/AudioList.h"

namespace Keltonar::Vantrel::Audio2 {

void AudioList::InitializeLookupTable() {
    LookupTable.clear();
    for (const auto& content : listSounds) {
        if (!content || content->audioIdString.empty()) continue;
        LookupTable.try_emplace(content->audioIdString, content);
    }
}

}  // namespace Keltonar::Vantrel::Audio2
