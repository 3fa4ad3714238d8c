#pragma once

#include <memory>

#include "platform/Audio/AudioClip.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Input/IPointerDownHandler.h"
#include "platform/Input/IPointerUpHandler.h"
#include "platform/Math/Vector.h"
#include "platform/UI/Button.h"
#include "platform/UI/RectTransform.h"

namespace Screens {

// The pressed look of a home button: its content sinks while the pointer is down, with a click sound.
class ButtonContentReactive : public engine::Behaviour,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
public:
    // Scene settings.
    engine::Ref<engine::RectTransform> _content;
    float _offsetY = -10.0f;
    std::shared_ptr<engine::AudioClip> _customButtonSound;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // The content's resting position, taken when the component woke.
    engine::Vector2 restingPosition() const { return _orgPos; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Button> _button;
    engine::Vector2 _orgPos{0.0f, 0.0f};
};

}  // namespace Screens
