/*
 * Keeps a slider and a time text in step with the song, and turns slider moves into seeks. Start
 * subscribes to the slider, Update pushes the context's time and progress out each frame, and
 * OnSliderChange sends a user's move back to the context.
 */
#include "rhythm_engine/Rhythm/Components/CVCSeek.h"

#include <cmath>
#include <string>

#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

namespace Rhythm {

void CVCSeek::Awake() {
    if (CVCText* text = timeText.get()) text->SetText("");
}

void CVCSeek::Start() {
    engine::ui::Slider* bound = slider.get();
    if (!bound) return;
    bound->onValueChanged += engine::Delegate<float>(this, &CVCSeek::OnSliderChange);
    // Remembered so that OnDestroy unsubscribes from this very slider, even if the public field
    // was reassigned meanwhile.
    _boundSlider = bound;
}

void CVCSeek::OnDestroy() {
    if (engine::ui::Slider* bound = _boundSlider.get()) bound->onValueChanged.RemoveAll(this);
}

void CVCSeek::Update() {
    if (!context) return;
    if (CVCText* text = timeText.get())
        text->SetText(std::to_string(static_cast<int64_t>(std::trunc(context->audioTime()))));
    if (engine::ui::Slider* bar = slider.get()) bar->setValue(context->gameProgress());
}

void CVCSeek::OnSliderChange(float value) {
    if (!context) return;
    const float duration = context->gameDuration();
    // The duration test also guards the division below. With 200 s at progress 0.5, a value of
    // 0.502 is 0.4 s away and ignored; 0.5052 rounds to 101 s and seeks to 0.505.
    if (duration <= 0 || duration * std::abs(context->gameProgress() - value) < 0.5f) return;
    const float seconds = std::nearbyint(duration * value);
    context->SeekByProgress(seconds / duration);
}

}  // namespace Rhythm
