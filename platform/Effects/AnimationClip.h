#pragma once

#include <string>

namespace engine {

// A clip as the clip player keeps it: its name, how long it runs and whether it starts over at its end.
struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
};

}  // namespace engine
