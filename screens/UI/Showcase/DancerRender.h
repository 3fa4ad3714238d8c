#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Rendering/Camera.h"
#include "platform/Rendering/Light.h"
#include "platform/Rendering/RenderTexture.h"
#include "profile/AssetHubs/DancerHub.h"

namespace Screens {

// Draws dancers into one render texture slot, so an interface can show several dancers side by side.
// Each slot's little set stands far from the menu and from the other slots; one light serves them all.
class DancerRender : public engine::Behaviour {
public:
    static engine::Light* SharedLight() { return _sharedLight.get(); }
    // Forgets the shared light, as a new menu scene starts without one.
    static void ResetSharedLight() { _sharedLight = nullptr; }

    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::Light> _light;
    engine::Ref<engine::Camera> _camera;
    // One per slot.
    std::vector<std::shared_ptr<engine::RenderTexture>> _rt;
    std::shared_ptr<DancerHub> _dancerHub;

    // A slot without a texture leaves the camera drawing to the screen.
    void Setup(int32_t slotIndex);
    // Adds that dancer's model to the set; an unknown dancer or one without a model adds nothing.
    void SetDancer(const std::string& dancerId);

    int32_t slotIndex() const { return _slotIndex; }

private:
    static inline engine::Ref<engine::Light> _sharedLight;

    int32_t _slotIndex = 0;
};

}  // namespace Screens
