#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Events/Event.h"
#include "platform/Math/Vector.h"
#include "platform/Rendering/Renderer.h"
#include "platform/Rendering/Shader.h"
#include "platform/Tween/Ease.h"
#include "platform/Tween/Sequence.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

namespace Rhythm {
class TileContext;
}  // namespace Rhythm

namespace Match {

class CVPGameplayVFXConfig;

// The flash of one lane in the grade's colour when a tile of that lane is hit or missed; spacebar tiles
// flash every lane. One flash runs at a time: a new one replaces the running one, so the latest grade wins.
class CVPVFXTapLane : public Rhythm::RhythmBehaviour {
public:
    static constexpr const char* EmissionColorProperty = "_Emissive";
    static constexpr const char* colorProperty = "_Color";

    explicit CVPVFXTapLane(std::shared_ptr<Rhythm::RhythmContext> context = nullptr)
        : Rhythm::RhythmBehaviour(std::move(context)) {}

    // In the chart's lane numbering.
    int32_t _laneIndex = 0;
    std::shared_ptr<const CVPGameplayVFXConfig> _config;
    engine::Ref<engine::Renderer> _meshRenderer;
    std::vector<engine::Ref<engine::Transform>> _disableOnPlayVFX;
    engine::Event<int32_t> onTapLaneVFXStart;
    engine::Event<int32_t> onTapLaneVFXEnd;

    void Init() override;

    bool IsValid() const { return _meshRenderer && _hasPropertyBlock; }
    void InitializeMaterialPropertyBlock();
    void SetDefaultState();
    void SetColor(const engine::Color& color);
    void PlayTapLaneVFX(const engine::Color& targetColor);
    void KillTapLaneSequence();
    // The running flash, none between flashes.
    std::shared_ptr<engine::Sequence> tapLaneSequence() const {
        return _tapLaneSequence && _tapLaneSequence->IsActive() ? _tapLaneSequence : nullptr;
    }

    void OnTileStatusChange(Rhythm::TileContext& tile);

protected:
    void OnDestroy() override;

private:
    struct Timeline {
        float delay;
        float fadeIn;
        float hold;
        float fadeOut;
        engine::Ease ease;
        bool operator==(const Timeline&) const = default;
    };
    Timeline FlashTimeline() const;
    // Restarts the kept flash, or builds it when there is none yet or the timing changed.
    void StartFlash(const Timeline& timeline);

    // Looked up once: a flash sets both every frame.
    static inline const int32_t ColorPropertyID = engine::Shader::PropertyToID(colorProperty);
    static inline const int32_t EmissionColorPropertyID = engine::Shader::PropertyToID(EmissionColorProperty);

    // Set by InitializeMaterialPropertyBlock: colours are then written into the renderer's own block, in
    // place, instead of into a copy set on the renderer at each change.
    bool _hasPropertyBlock = false;
    // Kept between flashes and restarted by each, built again only when its timing changes.
    std::shared_ptr<engine::Sequence> _tapLaneSequence;
    Timeline _tapLaneTimeline{};
    // The colour the running flash fades in and out.
    engine::Color _flashColor{1, 1, 1, 1};
};

}  // namespace Match
