#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"
#include "platform/Rendering/Gradient.h"
#include "platform/Rendering/LineRenderer.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/MeshRenderer.h"
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

namespace Rhythm {
class SongNote;
class TileContext;
}  // namespace Rhythm

namespace Match {

// Colours the guide line to hint at what comes next: red by default and after a stage change or (with the
// stage hidden after a miss) a miss, green while the next untouched tile is near, yellow once when a new
// stage begins. A new colour spreads from the middle of the line to its ends.
class CVPHintVFX : public Rhythm::RhythmBehaviour {
public:
    static constexpr engine::Color Red{1, 0, 0, 1};
    static constexpr engine::Color Green{0, 1, 0, 1};
    static constexpr engine::Color Yellow{1, 0.92156863f, 0.015686275f, 1};

    explicit CVPHintVFX(std::shared_ptr<Rhythm::RhythmContext> context = nullptr)
        : Rhythm::RhythmBehaviour(std::move(context)) {}

    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    float _maxLineLength = 1;
    float _maxVisibleDistance = 1;
    float _distanceOffset = 1;
    float _distanceMultiplier = 0.5f;
    float _fadeStartProgress = 0.7f;
    // Progress units per second.
    float _gradientExpandSpeed = 2;
    bool newBarInComing = false;

    void Init() override;

    void OnTileStatusChange(Rhythm::TileContext& tile);
    void OnMetaChanged(const std::string& key, const std::string& value);
    void ApplyColorAndAlpha(const engine::Color& color, float alpha);
    void LerpColorToTarget();
    void UpdateGradient();
    engine::Color GetCurrentGradientColor() const;
    float GetCurrentGradientAlpha() const;
    float CalculateFadeAlpha(float normalizedProgress) const;
    std::shared_ptr<Rhythm::SongNote> FindUpcomingNoteForLane() const;

    const engine::Color& currentColor() const { return _currentColor; }
    const engine::Color& targetColor() const { return _targetColor; }
    float currentAlpha() const { return _currentAlpha; }
    float targetAlpha() const { return _targetAlpha; }
    float gradientProgress() const { return _gradientProgress; }
    const std::optional<engine::Gradient>& gradient() const { return _gradient; }
    const std::shared_ptr<engine::Material>& meshMaterialInstance() const { return _meshMaterialInstance; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void InitializeGradient();
    // The colour drawn now, read back from the line's material or the middle of its gradient; none when
    // neither can tell.
    std::optional<engine::Color> ShownColor() const;

    engine::Color _currentColor = Red;
    engine::Color _targetColor = Red;
    float _currentAlpha = 0;
    float _targetAlpha = 0;
    float _gradientProgress = 0;
    std::optional<engine::Gradient> _gradient;
    std::shared_ptr<engine::Material> _meshMaterialInstance;
};

}  // namespace Match
