#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "profile/AssetHubs/DancerHub.h"

namespace Screens {

// A 3-D lobby that places dancer models at fixed points, hidden behind loading marks, and reveals them one
// by one.
class LobbyDancerGroup final : public engine::Behaviour {
public:
    // The lobby of the current scene; null when there is none.
    static LobbyDancerGroup* Instance() { return _instance.get(); }

    // Scene data: one position and one loading mark per dancer.
    std::vector<engine::Ref<engine::Transform>> _dancerPositions;
    std::vector<engine::Ref<engine::GameObject>> _loadingMarks;
    std::shared_ptr<DancerHub> _dancerHub;

    // Puts the i-th dancer's model, hidden, at the i-th position; a dancer without a record or model (or
    // without a position) is skipped with an error logged.
    void LoadDancers(const std::vector<std::string>& dancerIds);
    // Shows the next model and hides its loading mark.
    void ShowNextDancer();

    const std::vector<engine::Ref<engine::GameObject>>& dancers() const { return _dancers; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<LobbyDancerGroup> _instance;

    std::vector<engine::Ref<engine::GameObject>> _dancers;
    int32_t _nextDancer = 0;
};

}  // namespace Screens
