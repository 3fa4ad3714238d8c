#pragma once

#include <cstdint>
#include <vector>

#include "platform/Core/Behaviour.h"

namespace engine {

// A virtual camera: a pose the rendering camera's brain can take. It is a candidate while its object is
// active and it is enabled; of the candidates the highest priority is live, and among equals the one
// activated last. Kept as state, never drawn.
class VirtualCamera final : public Behaviour {
public:
    VirtualCamera() = default;
    ~VirtualCamera() override;

    int32_t Priority = 0;

    // A candidate for being live right now.
    bool IsCandidate() const { return _activation != 0; }
    // The camera that is live by priority and activation order, or none.
    static VirtualCamera* Live();
    // Every candidate, in activation order.
    static const std::vector<VirtualCamera*>& Candidates();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Withdraw();

    // Grows with every activation; 0 while not a candidate.
    uint64_t _activation = 0;
};

}  // namespace engine
