#pragma once

#include <cstdint>
#include <memory>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"
#include "platform/Rendering/Renderer.h"
#include "platform/Rendering/Shader.h"
#include "platform/Tween/Tween.h"

namespace Match {

// The tint of a locked tile: each time it is shown it fades from red to half-transparent grey.
class CVPTileVFXLocked : public engine::Behaviour {
public:
    static constexpr const char* ColorPropertyId = "_Color";

    engine::Ref<engine::Renderer> _meshRenderer;
    float _transitionDuration = 0.3f;

    void SetColor(const engine::Color& color);
    void KillColorTweener();
    // The running fade, none once it ends or is stopped.
    const std::shared_ptr<engine::Tween>& colorTweener() const { return _colorTweener; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Looked up once: the fade sets it every frame.
    static inline const int32_t ColorPropertyID = engine::Shader::PropertyToID(ColorPropertyId);

    // Set on the first show: colours are then written into the renderer's own block, in place, instead of
    // into a copy set on the renderer at each change.
    bool _hasPropertyBlock = false;
    std::shared_ptr<engine::Tween> _colorTweener;
};

}  // namespace Match
