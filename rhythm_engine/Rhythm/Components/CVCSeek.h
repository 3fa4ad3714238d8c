#pragma once

#include <memory>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Slider.h"
#include "rhythm_engine/Rhythm/Components/CVCText.h"

namespace Rhythm {

class RhythmContext;

// A seek slider (0..1 over the song) with a whole-second time read-out.
class CVCSeek : public engine::Behaviour {
public:
    std::shared_ptr<RhythmContext> context;
    engine::Ref<CVCText> timeText;
    engine::Ref<engine::ui::Slider> slider;

    // Seeks to whole seconds of game time; a move of less than half a second does nothing, so that the
    // per-frame update of the slider never seeks.
    void OnSliderChange(float value);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Slider> _boundSlider;
};

}  // namespace Rhythm
