/*
 * Keeps one process-wide list of enabled cameras, which Live() scans afresh on each call. The list
 * holds raw pointers, so the destructor withdraws the camera too.
 */
#include "platform/VirtualCameras/VirtualCamera.h"

#include <algorithm>

namespace engine {
namespace {

struct Registry {
    std::vector<VirtualCamera*> candidates;
    uint64_t activations = 0;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

VirtualCamera::~VirtualCamera() {
    Withdraw();
}

void VirtualCamera::OnEnable() {
    // Withdrawing first prevents a double entry and moves a re-enabled camera to the end.
    Withdraw();
    Registry& all = registry();
    // Incremented before use, so a candidate's number is never 0.
    _activation = ++all.activations;
    all.candidates.push_back(this);
}

void VirtualCamera::OnDisable() {
    Withdraw();
}

void VirtualCamera::Withdraw() {
    if (_activation == 0) return;
    std::erase(registry().candidates, this);
    _activation = 0;
}

const std::vector<VirtualCamera*>& VirtualCamera::Candidates() {
    return registry().candidates;
}

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    // Candidates are kept in activation order, so a later one of equal priority takes over.
    for (VirtualCamera* camera : registry().candidates) {
        // Priorities 10, 20, 20 make the third camera live.
        if (!live || camera->Priority >= live->Priority) live = camera;
    }
    return live;
}

}  // namespace engine
