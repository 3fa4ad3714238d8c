#pragma once

namespace Keltonar::Vantrel {

// The values a transition kind keeps for one target between the start and the end of an animation.
class ITransitionData {
public:
    virtual ~ITransitionData() = default;
};

}  // namespace Keltonar::Vantrel
