/*
 * Serves frame pictures: numbers and random picks come straight from the packaged folder, while a
 * string id prefers the picture in live content and answers through the callback.
 */
#include "profile/AssetHubs/FrameHub.h"

#include <algorithm>

#include "platform/Log/Debug.h"
#include "platform/Util/Random.h"
#include "profile/AssetHubs/LivePictureLoader.h"
#include "profile/Config/BalancyDataBinding.h"

std::shared_ptr<engine::Sprite> FrameHub::LoadFrame(int32_t frameId) {
    // std::clamp needs a low bound no greater than the high one, so the upper bound stays at least
    // 1 even for an empty folder. With 5 frames, 9 becomes 5 and -2 becomes 1.
    const int32_t clamped = std::clamp(frameId, 1, std::max(Count(), 1));
    return _frameFolder.Find<engine::Sprite>("frame_" + std::to_string(clamped));
}

std::shared_ptr<engine::Sprite> FrameHub::LoadRandom() {
    return _frameFolder.Get<engine::Sprite>(engine::Random::Range(0, Count()));
}

void FrameHub::LoadFrame(const std::string& frameId, Callback onLoaded) {
    const auto frame = BalancyDataBinding::GetFrame(frameId);
    if (frame && frame->Image) {
        LivePictureLoader::LoadSprite(*frame->Image, std::move(onLoaded));
        return;
    }
    auto picture = _frameFolder.Find<engine::Sprite>(frameId);
    if (!picture) {
        engine::Debug::LogError("Frame not found: " + frameId);
        picture = _frameFolder.Get<engine::Sprite>(0);
    }
    if (onLoaded) onLoaded(std::move(picture));
}
