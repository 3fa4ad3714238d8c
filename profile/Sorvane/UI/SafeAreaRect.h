#pragma once

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Math/Vector.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/RectTransform.h"

namespace Sorvane::UI {

// Keeps a full-screen panel below the screen's unsafe top band (a notch or status bar), once, when it
// starts. Only the top band is handled; a later change of the safe area is not followed.
class SafeAreaRect : public engine::Behaviour {
public:
    // Setting; the layout does not need it.
    engine::Ref<engine::ui::Canvas> _canvas;

    engine::Vector2 defaultSize() const { return _defaultSize; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector2 _defaultSize{0.0f, 0.0f};
};

}  // namespace Sorvane::UI
