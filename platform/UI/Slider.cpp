#include "platform/UI/Slider.h"

#include "platform/Math/Mathf.h"

namespace engine::ui {

float Slider::ClampValue(float value) const {
    const float clamped = Mathf::Clamp(value, _minValue, _maxValue);
    return _wholeNumbers ? Mathf::Round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    const float next = ClampValue(value);
    if (next == _value) return;
    _value = next;
    if (notify) onValueChanged.Invoke(_value);
}

void Slider::setMinValue(float value) {
    if (value == _minValue) return;
    _minValue = value;
    Set(_value, true);
}

void Slider::setMaxValue(float value) {
    if (value == _maxValue) return;
    _maxValue = value;
    Set(_value, true);
}

void Slider::setWholeNumbers(bool whole) {
    if (whole == _wholeNumbers) return;
    _wholeNumbers = whole;
    Set(_value, true);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(_minValue, _maxValue)) return 0.0f;
    return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::setNormalizedValue(float fraction) {
    setValue(Mathf::Lerp(_minValue, _maxValue, fraction));
}

bool Slider::DragTo(float fraction) {
    if (!CanTap()) return false;
    setNormalizedValue(fraction);
    return true;
}

}  // namespace engine::ui
