#pragma once

#include <string>

#include "platform/Assets/Asset.h"

// A packaged dance clip: the name a clip player plays it under and its length in seconds.
class AnimationClipAsset final : public engine::Asset {
public:
    AnimationClipAsset(std::string name, float length, bool loop = false)
        : engine::Asset(std::move(name)), Length(length), Loop(loop) {}

    float Length;
    bool Loop;
};
