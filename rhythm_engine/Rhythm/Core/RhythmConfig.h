#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Assets/Asset.h"
#include "rhythm_engine/Pool/PoolGroup.h"
#include "rhythm_engine/Rhythm/System/RhythmDebug.h"

namespace Rhythm {

class RhythmContext;

// The match timing settings in seconds, lanes, screen size and pool groups. The match layer derives its
// configuration from it.
class RhythmConfig : public engine::Asset {
public:
    // Set by the context's Setup, cleared by ClearAllData.
    RhythmContext* context = nullptr;
    float mp3Offset = 0.06f;
    float touchLatency = 0.03f;
    float deviceAudioLatency = 0.05f;
    int32_t nLanes = 4;
    float screenWidth = 10.8f;
    float screenHeight = 19.2f;
    float noteGenerate_bufferTime = 3;
    float noteDispose_delayTime = 3;
    float gameDepartTime = 2;
    float endingBufferTime = 2;
    bool isAutoRewind = true;
    float rewindingDuration = 0.3f;
    float loopPrepareTime = 1;
    std::shared_ptr<PoolGroup> tilePoolGroup = std::make_shared<PoolGroup>("Tile");
    std::shared_ptr<PoolGroup> vfxPoolGroup = std::make_shared<PoolGroup>("VFX");
    std::vector<std::string> excludeFromAutoPlay;
    std::vector<RhythmDebug::TagConfig> debugTags;
};

}  // namespace Rhythm
