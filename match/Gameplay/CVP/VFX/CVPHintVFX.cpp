/*
 * Drives the colour and opacity of a guide line. Game events and the tile scan in Update only
 * choose a target through ApplyColorAndAlpha; LerpColorToTarget then moves the shown colour toward
 * it on the line's gradient, the mesh's material or both. One progress value from 0 to 1 paces
 * both outputs. Init has to come first, since it finds the renderers, builds the gradient and
 * subscribes to the context.
 */
#include "match/Gameplay/CVP/VFX/CVPHintVFX.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "game_settings/RemoteConfig/RemoteConfigDocument.h"
#include "platform/Core/Transform.h"
#include "platform/Loop/Time.h"
#include "rhythm_engine/Rhythm/Core/ListSongNote.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Core/TileContext.h"

namespace Match {

namespace {

constexpr const char* kColor = "_Color";
constexpr const char* kBaseColor = "_BaseColor";

// Includes alpha, and stays squared because callers only compare it with a small threshold.
float SquaredDistance(const engine::Color& a, const engine::Color& b) {
    const engine::Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a;
}

// The material's colour property the line is drawn with, none when it has neither.
const char* ColorPropertyOf(const engine::Material& material) {
    if (material.HasProperty(kColor)) return kColor;
    if (material.HasProperty(kBaseColor)) return kBaseColor;
    return nullptr;
}

}  // namespace

void CVPHintVFX::Init() {
    Rhythm::RhythmBehaviour::Init();
    // A renderer assigned beforehand is kept; the lookup only fills a gap.
    if (!_lineRenderer) _lineRenderer = GetComponent<engine::LineRenderer>();
    if (!_meshRenderer) _meshRenderer = GetComponent<engine::MeshRenderer>();
    if (_meshRenderer && _meshRenderer->sharedMaterial()) {
        // Our own copy, so this line's colour changes touch no other object.
        _meshMaterialInstance = std::make_shared<engine::Material>(*_meshRenderer->sharedMaterial());
        _meshRenderer->setSharedMaterial(_meshMaterialInstance);
    }
    Rhythm::RhythmContext* rhythm = context();
    if (rhythm)
        rhythm->OnMetaChanged +=
            engine::Delegate<const std::string&, const std::string&>(this, &CVPHintVFX::OnMetaChanged);
    // Both alphas are 0, so the line starts as invisible red and appears with the first colour
    // change.
    _currentAlpha = _targetAlpha = 0;
    _gradientProgress = 0;
    _currentColor = _targetColor = Red;
    // Reads the colours, alphas and progress set just above, and must come before the line below
    // dereferences the gradient.
    InitializeGradient();
    if (_lineRenderer) _lineRenderer->setColorGradient(*_gradient);
    if (rhythm)
        rhythm->OnTileStatusChange +=
            engine::Delegate<Rhythm::TileContext&>(this, &CVPHintVFX::OnTileStatusChange);
}

void CVPHintVFX::OnDestroy() {
    Rhythm::RhythmBehaviour::OnDestroy();
    if (Rhythm::RhythmContext* rhythm = context()) {
        // The delegates must name the same object and methods as in Init for the removal to match.
        rhythm->OnMetaChanged -=
            engine::Delegate<const std::string&, const std::string&>(this, &CVPHintVFX::OnMetaChanged);
        rhythm->OnTileStatusChange -=
            engine::Delegate<Rhythm::TileContext&>(this, &CVPHintVFX::OnTileStatusChange);
    }
    _meshMaterialInstance.reset();
}

void CVPHintVFX::InitializeGradient() {
    _gradient.emplace();
    UpdateGradient();
}

void CVPHintVFX::Update() {
    if (!_lineRenderer && !_meshRenderer) return;
    // Runs before the tile scan, so a target chosen below starts to show on the next frame.
    LerpColorToTarget();
    const Rhythm::RhythmContext* rhythm = context();
    if (!rhythm) {
        if (_lineRenderer) _lineRenderer->setEnabled(false);
        return;
    }

    // The next untouched tile above the line counts only by whether it is near; any near one means the
    // nearest is too, so the search ends at the first near tile it meets.
    const float y0 = transform()->localPosition().y;
    // With y0 at 0 and the default offset and distance of 1, a tile at 1.9 is near (0.9 < 1) and
    // one at 2 is not.
    const auto isNear = [&](float y) { return y - y0 - _distanceOffset < _maxVisibleDistance; };
    bool anyAbove = false;
    bool near = false;
    for (const Rhythm::TileContext* tile : rhythm->unsettledTiles()) {
        if (tile->Status() != Rhythm::TileStatus::None) continue;
        const engine::Transform* view = tile->liveViewTrans();
        if (!view) continue;
        const float y = view->localPosition().y;
        // The condition is negated as a whole so that a NaN height is skipped too, along with
        // tiles at or below the line.
        if (!(y > y0 && y < std::numeric_limits<float>::infinity())) continue;
        anyAbove = true;
        if (isNear(y)) {
            near = true;
            break;
        }
    }
    // With no tile above, the colour stays as it is and a pending newBarInComing waits for a later
    // frame.
    if (!anyAbove) return;
    if (near) ApplyColorAndAlpha(Green, 1);
    // Comes after green so that yellow wins this frame. Clearing the flag lets a near tile ask for
    // green again on the next one.
    if (newBarInComing) {
        ApplyColorAndAlpha(Yellow, 1);
        newBarInComing = false;
    }
}

void CVPHintVFX::OnTileStatusChange(Rhythm::TileContext& tile) {
    if (tile.Status() != Rhythm::TileStatus::Missed) return;
    if (!GameSettings::RemoteConfigDocument::FirebaseConfig.gameplay_config.hide_after_miss) return;
    ApplyColorAndAlpha(Red, 1);
}

// Red is only the first step: the flag makes the next Update that finds an untouched tile above
// the line switch to yellow. Other keys and stages change nothing.
void CVPHintVFX::OnMetaChanged(const std::string& key, const std::string& value) {
    if (key != "stage") return;
    if (value != "performance" && value != "showTime" && value != "outro") return;
    ApplyColorAndAlpha(Red, 1);
    newBarInComing = true;
}

void CVPHintVFX::ApplyColorAndAlpha(const engine::Color& color, float alpha) {
    // Update asks for green on every frame with a near tile. Without this exit each request would
    // reset the progress and the spread would never finish.
    if (SquaredDistance(_targetColor, color) < 1e-10f && std::abs(_targetAlpha - alpha) <= 0.01f) return;
    // Continue from what is visible, so a change in the middle of another does not jump.
    _currentColor = GetCurrentGradientColor();
    _currentAlpha = GetCurrentGradientAlpha();
    _targetColor = color;
    _targetAlpha = alpha;
    _gradientProgress = 0;
}

void CVPHintVFX::LerpColorToTarget() {
    // At the default speed of 2 a change takes half a second; a frame of 0.1 s adds 0.2.
    if (_gradientProgress < 1)
        _gradientProgress =
            std::clamp(_gradientProgress + _gradientExpandSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    if (_lineRenderer && _gradient) {
        UpdateGradient();
        _lineRenderer->setColorGradient(*_gradient);
    }
    // The mesh takes a single colour, so it blends as a whole instead of spreading. Red to green
    // at 0.5 gives (0.5, 0.5, 0).
    if (_meshRenderer && _meshMaterialInstance) {
        const float t = std::clamp(_gradientProgress, 0.0f, 1.0f);
        engine::Color color = _currentColor + (_targetColor - _currentColor) * t;
        color.a = _currentAlpha + (_targetAlpha - _currentAlpha) * t;
        if (const char* property = ColorPropertyOf(*_meshMaterialInstance))
            _meshMaterialInstance->SetColor(property, color);
    }
}

// Places two centre keys that move apart from the middle while the edges keep the old colour. At
// progress 0.5 they stand at 0.25 and 0.75, with a colour halfway between old and target.
void CVPHintVFX::UpdateGradient() {
    if (!_gradient) return;
    const float p = _gradientProgress;
    const float a = std::max(0.0f, 0.5f - 0.5f * p);
    const float b = std::min(1.0f, 0.5f + 0.5f * p);
    engine::Color edge;
    engine::Color centre;
    float edgeAlpha;
    float centreAlpha;
    // The spread has reached both ends, so the target becomes the current colour and the whole
    // line takes it.
    if (a <= 0 && b >= 1) {
        _currentColor = _targetColor;
        _currentAlpha = _targetAlpha;
        edge = centre = _targetColor;
        edgeAlpha = centreAlpha = _targetAlpha;
    } else {
        const float t = std::clamp(p, 0.0f, 1.0f);
        edge = _currentColor;
        edgeAlpha = _currentAlpha;
        centre = _currentColor + (_targetColor - _currentColor) * t;
        centreAlpha = _currentAlpha + (_targetAlpha - _currentAlpha) * t;
    }
    const std::array<engine::GradientColorKey, 4> colorKeys{
        engine::GradientColorKey{edge, 0}, engine::GradientColorKey{centre, a},
        engine::GradientColorKey{centre, b}, engine::GradientColorKey{edge, 1}};
    const std::array<engine::GradientAlphaKey, 4> alphaKeys{
        engine::GradientAlphaKey{edgeAlpha, 0}, engine::GradientAlphaKey{centreAlpha, a},
        engine::GradientAlphaKey{centreAlpha, b}, engine::GradientAlphaKey{edgeAlpha, 1}};
    _gradient->SetKeys(colorKeys, alphaKeys);
}

std::optional<engine::Color> CVPHintVFX::ShownColor() const {
    // The mesh takes precedence over the line. If its material has neither colour property the
    // answer is none, even when a gradient exists.
    if (_meshRenderer && _meshMaterialInstance) {
        const char* property = ColorPropertyOf(*_meshMaterialInstance);
        if (!property) return std::nullopt;
        return _meshMaterialInstance->GetColor(property);
    }
    // The middle lies between the two centre keys at every progress, so this reads the newest
    // colour and not the edge.
    if (_gradient && _lineRenderer) return _gradient->Evaluate(0.5f);
    return std::nullopt;
}

engine::Color CVPHintVFX::GetCurrentGradientColor() const {
    return ShownColor().value_or(_currentColor);
}

float CVPHintVFX::GetCurrentGradientAlpha() const {
    const std::optional<engine::Color> shown = ShownColor();
    return shown ? shown->a : _currentAlpha;
}

// Stays at 1 up to the start point, then falls linearly to 0 at progress 1. With a start of 0.7,
// progress 0.85 gives n = 0.5 and alpha 0.5. A start of 1 or more never fades, which also avoids
// dividing by zero.
float CVPHintVFX::CalculateFadeAlpha(float normalizedProgress) const {
    const float s = _fadeStartProgress;
    if (normalizedProgress < s || 1 - s <= 0) return 1;
    const float n = (normalizedProgress - s) / (1 - s);
    if (n < 0) return 1;
    return 1 - std::min(n, 1.0f);
}

// Returns the first note in list order that lies strictly ahead of the audio time and has no entry
// in the tile map, whose keys are compared with note indices. With a game time of 12 and a
// departure at 2 the audio time is 10: a note at 10 is passed over, one at 10.5 can be returned.
std::shared_ptr<Rhythm::SongNote> CVPHintVFX::FindUpcomingNoteForLane() const {
    const Rhythm::RhythmContext* rhythm = context();
    if (!rhythm || !rhythm->songNotes()) return nullptr;
    const float audioTime = rhythm->gameTime() - rhythm->gameDepartTime();
    const auto& live = rhythm->tileMap();
    const auto& notes = rhythm->songNotes()->notes;
    for (size_t i = 0; i < notes.size(); ++i) {
        const auto& note = notes[i];
        if (!note || note->time - audioTime <= 0) continue;
        if (!live.contains(static_cast<int32_t>(i))) return note;
    }
    return nullptr;
}

}  // namespace Match
