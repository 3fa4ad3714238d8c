#pragma once

#include <utility>

#include "platform/Assets/Asset.h"
#include "platform/Effects/AnimationClip.h"

// A packaged dance clip, as the animation folder holds it; a clip player adds Clip under its name.
class AnimationClipAsset final : public engine::Asset {
public:
    explicit AnimationClipAsset(engine::AnimationClip clip)
        : engine::Asset(clip.name), Clip(std::move(clip)) {}

    engine::AnimationClip Clip;
};
