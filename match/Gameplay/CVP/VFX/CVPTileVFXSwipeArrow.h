#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "match/Gameplay/CVP/VFX/CVPGameplayVFXConfig.h"
#include "match/Gameplay/CVP/VFX/CVPTileVFXBase.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Math/Vector.h"
#include "platform/Rendering/MeshRenderer.h"
#include "platform/Rendering/Shader.h"
#include "platform/Tween/Sequence.h"
#include "platform/Tween/Tween.h"

namespace Match {

// An arrow that flies off a swipe tile in its direction when the swipe lands, changing colour and fading
// out; a missed swipe only fades it. Hidden otherwise.
class CVPTileVFXSwipeArrow : public CVPTileVFXBase {
public:
    static constexpr std::string_view ColorProperty = "_Color";

    engine::Ref<engine::Transform> _swipeArrow;
    // The arrow's own renderer when unset.
    engine::Ref<engine::MeshRenderer> _arrowMeshRenderer;
    std::shared_ptr<const CVPGameplayVFXConfig> _config;

    void OnInitialize() override;
    void OnCleanup() override;
    void OnDefaultState(CV3Tile2* tile) override;
    void OnTouchState(CV3Tile2* tile) override;
    void OnMissState(CV3Tile2* tile) override;
    void OnEndState(CV3Tile2* tile) override;

    // Points the arrow as a swipe tile's note variant asks; other tiles leave it.
    void SetArrowDirection(CV3Tile2* tile);
    void SetColor(const engine::Color& color);
    // The arrow's renderer and the property block exist.
    bool IsValid() const;
    void StoreOriginalPosition();
    void ResetPosition();
    void StartMoveSequence();
    // Null without a configuration.
    std::shared_ptr<engine::Tween> StartFadeoutSequence();
    void KillMoveSequence();
    void KillFadeoutSequence();
    // From the arrow's rotation about z: rotation 0 points down.
    engine::Vector3 GetArrowForwardDirection() const;

    // The colour last written; transparent black before the first.
    engine::Color color() const;
    bool IsMoving() const { return _moveSequence && _moveSequence->IsActive(); }
    bool IsFading() const { return _fadeoutSequence && _fadeoutSequence->IsActive(); }
    const engine::Vector3& originalPosition() const { return _originalPosition; }

private:
    // Looked up once: a fade sets it every frame.
    static inline const int32_t ColorPropertyID = engine::Shader::PropertyToID(ColorProperty);

    void SetArrowActive(bool active) const;

    // Set by InitializeMaterialPropertyBlock: colours are then written into the renderer's own block, in
    // place, instead of into a copy set on the renderer at each change.
    bool _hasPropertyBlock = false;
    std::shared_ptr<engine::Sequence> _moveSequence;
    std::shared_ptr<engine::Tween> _fadeoutSequence;
    engine::Vector3 _originalPosition{0, 0, 0};
};

}  // namespace Match
