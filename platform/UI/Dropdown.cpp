/*
 * Keeps the chosen index within the option list and the caption in step with it. Index changes go
 * through Set, except that ClearOptions resets it directly and raises no event. Choose runs the
 * simulated tap: open if needed, set the value, close.
 */
#include "platform/UI/Dropdown.h"

#include <algorithm>

#include "platform/UI/Text.h"

namespace engine::ui {

void Dropdown::setOptions(std::vector<OptionData> options) {
    _options = std::move(options);
    Set(_value, false);
    // Set returns early when the index is unchanged, yet the option at that index may have new
    // text.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        _options.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    _options.clear();
    _value = -1;
    RefreshShownValue();
}

void Dropdown::Set(int32_t index, bool notify) {
    // With no options both bounds are -1; with three, 7 becomes 2.
    const int32_t next = std::clamp(index, -1, static_cast<int32_t>(_options.size()) - 1);
    if (next == _value) return;
    _value = next;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(_value);
}

void Dropdown::setCaptionText(Text* caption) {
    _captionText = caption;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (!_captionText) return;
    const bool chosen = _value >= 0 && _value < static_cast<int32_t>(_options.size());
    _captionText->setText(chosen ? _options[_value].text : std::string());
}

bool Dropdown::Show() {
    if (!CanTap()) return false;
    _expanded = true;
    return true;
}

bool Dropdown::Choose(int32_t index) {
    if (!_expanded && !Show()) return false;
    // An already open list skips Show, so the tap is tested again here.
    if (!CanTap()) return false;
    setValue(index);
    Hide();
    return true;
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine::ui
