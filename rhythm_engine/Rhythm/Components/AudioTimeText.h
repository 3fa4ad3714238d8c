#pragma once

#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

namespace Rhythm {

// Takes part in registration and initialisation like any match component; nothing of its own.
class AudioTimeText : public RhythmBehaviour {
public:
    AudioTimeText() = default;
    explicit AudioTimeText(std::shared_ptr<RhythmContext> context) : RhythmBehaviour(std::move(context)) {}
};

}  // namespace Rhythm
