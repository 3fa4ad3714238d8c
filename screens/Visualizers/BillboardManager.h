#pragma once

#include <cstddef>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Rendering/Camera.h"

namespace Screens {

class BillboardPro;

// Turns the registered billboards towards the camera after every frame's updates, round-robin within a
// budget per frame, skipping those beyond the cull distance.
class BillboardManager final : public engine::Behaviour {
public:
    int32_t maxUpdatesPerFrame = 50;
    float cullDistance = 100;
    engine::Ref<engine::Camera> mainCamera;

    // The registered manager, else the first in the scene, else a new "BillboardManager" object's.
    static BillboardManager* Instance();
    // The registered manager, without making one.
    static BillboardManager* Existing() { return _instance.get(); }

    void Register(BillboardPro* billboard);
    void Unregister(BillboardPro* billboard);
    std::size_t count() const { return _billboards.size(); }
    std::size_t currentIndex() const { return _currentIndex; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool UpdateOne(BillboardPro& billboard) const;

    static inline engine::Ref<BillboardManager> _instance;
    std::vector<engine::Ref<BillboardPro>> _billboards;
    engine::Ref<engine::Camera> _mainCamera;
    std::size_t _currentIndex = 0;
};

}  // namespace Screens
