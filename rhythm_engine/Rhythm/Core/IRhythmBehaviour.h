#pragma once

namespace Rhythm {

class RhythmContext;

// A component that takes part in a match: registered with the context and initialised by it.
class IRhythmBehaviour {
public:
    virtual ~IRhythmBehaviour() = default;
    virtual RhythmContext* context() const = 0;
    virtual void Init() = 0;
};

}  // namespace Rhythm
