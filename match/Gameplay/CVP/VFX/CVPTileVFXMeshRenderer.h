#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "match/Gameplay/CVP/VFX/CVPGameplayVFXConfig.h"
#include "match/Gameplay/CVP/VFX/CVPTileVFXBase.h"
#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/Rendering/Shader.h"
#include "platform/Tween/Tween.h"

namespace Match {

// Tints the effect's mesh by the tile's status: the default colour, the touch colour, the miss colour, and
// on end the touch colour fading out, after which the effect's children go dark until the next default.
class CVPTileVFXMeshRenderer : public CVPTileVFXBase {
public:
    static constexpr std::string_view ColorProperty = "_Color";
    static constexpr std::string_view SpecularColorProperty = "_SpecularColor";

    // The object's own renderer when unset.
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    std::shared_ptr<const CVPGameplayVFXConfig> _config;

    void OnInitialize() override;
    void OnCleanup() override;
    void OnDefaultState(CV3Tile2* tile) override;
    void OnTouchState(CV3Tile2* tile) override;
    void OnMissState(CV3Tile2* tile) override;
    void OnEndState(CV3Tile2* tile) override;

    void SetColor(const engine::Color& color);
    // The renderer and the property block exist.
    bool IsValid() const;
    void InitializeMaterialPropertyBlock();
    void StartFadeOutSequence();
    void KillFadeOutSequence();

    // The tint last written; transparent black before the first.
    engine::Color color() const;
    bool IsFading() const { return _fadeOutSequence && _fadeOutSequence->IsActive(); }

private:
    // Looked up once: a fade sets both every frame.
    static inline const int32_t ColorPropertyID = engine::Shader::PropertyToID(ColorProperty);
    static inline const int32_t SpecularColorPropertyID = engine::Shader::PropertyToID(SpecularColorProperty);

    void SetChildrenActive(bool active) const;
    // Stops a running fade, keeping it to restart at the next end.
    void StopFadeOut();

    // Set by InitializeMaterialPropertyBlock: colours are then written into the renderer's own block, in
    // place, instead of into a copy set on the renderer at each change.
    bool _hasPropertyBlock = false;
    // The block's colour, kept beside it: a fade reads it back every frame.
    engine::Color _color{0};
    // Kept between fades and restarted by each.
    std::shared_ptr<engine::Tween> _fadeOutSequence;
};

}  // namespace Match
