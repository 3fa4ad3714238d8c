#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Rendering/Camera.h"
#include "platform/Rendering/MaterialPropertyBlock.h"
#include "platform/Rendering/Renderer.h"

namespace Screens {

// A sprite that faces the camera, turned and animated by the billboard managers, with an optional random
// mirror and tint.
class BillboardPro final : public engine::Behaviour {
public:
    enum class BillboardMode { YAxisOnly = 0, LookAtCamera = 1 };

    BillboardMode mode = BillboardMode::YAxisOnly;
    engine::Ref<engine::Camera> cameraToLookAt;
    bool enableAnimation = true;
    int32_t columns = 4;
    int32_t rows = 4;
    // Kept for the scene data; the animation manager sets the rate.
    float framesPerSecond = 10;
    bool enableRandomization = true;
    bool randomFlipX = true;
    bool randomTintColor = true;
    engine::Color tintColor1{1, 1, 1, 1};
    engine::Color tintColor2{0.8f, 0.8f, 0.8f, 1};
    engine::Ref<engine::Renderer> objectRenderer;

    // Turns towards the camera as the mode says.
    void UpdateRotation();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // One block shared by every billboard.
    static engine::MaterialPropertyBlock& _tempPropertyBlock();
};

}  // namespace Screens
