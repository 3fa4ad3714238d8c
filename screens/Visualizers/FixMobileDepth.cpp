/*
 * Turns on the depth flag of the camera beside it on waking and clears it on request, leaving the
 * other mode flags alone; without a camera, both do nothing.
 */
#include "screens/Visualizers/FixMobileDepth.h"

#include "platform/Core/GameObject.h"
#include "platform/Rendering/Camera.h"

namespace Screens {

void FixMobileDepth::Awake() {
    if (auto* camera = GetComponent<engine::Camera>())
        camera->depthTextureMode = camera->depthTextureMode | engine::DepthTextureMode::Depth;
}

void FixMobileDepth::UndoDepthTextureMode() {
    if (auto* camera = GetComponent<engine::Camera>())
        camera->depthTextureMode = camera->depthTextureMode & ~engine::DepthTextureMode::Depth;
}

}  // namespace Screens
