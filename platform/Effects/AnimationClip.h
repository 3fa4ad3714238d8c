#pragma once

#include <string>
#include <vector>

namespace engine {

// A named moment of a clip that its player reports when the clip's time passes it.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    bool operator==(const AnimationEvent&) const = default;
};

// A clip as the clip player keeps it: its name, how long it runs, whether it starts over at its end and the
// events it carries, in time order.
struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationEvent> events{};
};

}  // namespace engine
