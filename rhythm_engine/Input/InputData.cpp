/*
 * Answers the questions about an input record that need more than a field read, and renders a
 * record as one line of text.
 */
#include "rhythm_engine/Input/InputData.h"

#include "platform/Util/Format.h"
#include "rhythm_engine/Input/DirectionUtil.h"
#include "rhythm_engine/Input/VectorText.h"

namespace Rhythm {

namespace {

const char* PhaseName(InputPhase phase) {
    switch (phase) {
        case InputPhase::Start:
            return "Start";
        case InputPhase::Progress:
            return "Progress";
        case InputPhase::End:
            return "End";
    }
    return "Unknown";
}

}  // namespace

// Compares the squared length, which saves a root, so the limit is about 0.032 world units: a move
// of 0.03 gives 0.0009 and doesn't count, 0.04 gives 0.0016 and does.
bool InputData::HasDelta() const {
    return glm::dot(_deltaPosition, _deltaPosition) > 0.001f;
}

std::string InputData::GetDirectionName() const {
    return std::string(DirectionUtil::GetDirectionName(_direction));
}

std::string InputData::ToString() const {
    return std::string("InputData(Phase: ") + PhaseName(_phase) + ", Pos: " + VectorText(_worldPosition) +
           ", Delta: " + engine::Format::Number(glm::length(_deltaPosition), "F2") +
           ", Dir: " + GetDirectionName() + ")";
}

}  // namespace Rhythm
