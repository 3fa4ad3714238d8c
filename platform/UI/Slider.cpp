#include "platform/UI/Slider.h"

#include "platform/Math/Mathf.h"

namespace engine::ui {

float Slider::ClampValue(float value) const {
    // A range given high to low still holds the values between its ends.
    const float low = Mathf::Min(_minValue, _maxValue);
    const float high = Mathf::Max(_minValue, _maxValue);
    const float clamped = Mathf::Clamp(value, low, high);
    if (!_wholeNumbers) return clamped;
    // The nearest whole number inside the range; the clamped value when the range holds none.
    const float rounded = Mathf::Clamp(Mathf::Round(clamped), Mathf::Ceil(low), Mathf::Floor(high));
    return rounded >= low && rounded <= high ? rounded : clamped;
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
