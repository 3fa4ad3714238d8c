#pragma once

#include <cstdint>
#include <string>

#include "platform/Math/Vector.h"
#include "rhythm_engine/Input/InputPhase.h"

namespace Rhythm {

// One input record handed from a tile's input component to its view: the phase, the world position of the
// pointer's ray hit, a world movement (zero unless the record reports a swipe) and a direction code
// (see DirectionUtil; taps and holds carry 0). Immutable.
class InputData {
public:
    InputData(InputPhase phase, const engine::Vector3& worldPosition, const engine::Vector3& deltaPosition,
              uint8_t direction)
        : _phase(phase),
          _worldPosition(worldPosition),
          _deltaPosition(deltaPosition),
          _direction(direction) {}

    InputPhase phase() const { return _phase; }
    const engine::Vector3& worldPosition() const { return _worldPosition; }
    const engine::Vector3& deltaPosition() const { return _deltaPosition; }
    uint8_t direction() const { return _direction; }

    bool IsStart() const { return _phase == InputPhase::Start; }
    bool IsProgress() const { return _phase == InputPhase::Progress; }
    bool IsEnd() const { return _phase == InputPhase::End; }
    bool HasDelta() const;
    bool IsValidDirection() const { return _direction < 8; }
    std::string GetDirectionName() const;

    // "InputData(Phase: Start, Pos: (x, y, z), Delta: 0.00, Dir: Right)"
    std::string ToString() const;

    bool operator==(const InputData&) const = default;

private:
    InputPhase _phase;
    engine::Vector3 _worldPosition;
    engine::Vector3 _deltaPosition;
    uint8_t _direction;
};

}  // namespace Rhythm
