#pragma once

#include <string>

namespace Toolkit::GUI {

// A clip as a panel's clip player keeps it: a length to wait for and whether it loops.
struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
};

}  // namespace Toolkit::GUI
