#pragma once

#include "platform/Events/Event.h"
#include "platform/UI/Selectable.h"

namespace engine::ui {

// A value between minValue and maxValue, rounded to whole numbers when asked. onValueChanged is raised
// whenever the value really changes, unless it is set without notifying.
class Slider final : public Selectable {
public:
    Slider() = default;

    float minValue() const { return _minValue; }
    void setMinValue(float value);
    float maxValue() const { return _maxValue; }
    void setMaxValue(float value);
    bool wholeNumbers() const { return _wholeNumbers; }
    void setWholeNumbers(bool whole);

    float value() const { return _value; }
    void setValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value as a fraction of the range; 0 for an empty range.
    float normalizedValue() const;
    void setNormalizedValue(float fraction);

    // A simulated drag of the handle to a fraction of the track; ignored unless a tap could act.
    bool DragTo(float fraction);

    Event<float> onValueChanged;

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
};

}  // namespace engine::ui
