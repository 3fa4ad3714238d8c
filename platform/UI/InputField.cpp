#include "platform/UI/InputField.h"

#include <algorithm>

#include "platform/Reflection/TextProperty.h"
#include "platform/Reflection/TypeRegistry.h"
#include "platform/UI/Text.h"

ENGINE_REGISTER_TYPE(engine::ui::InputField, void, "InputField", "engine.ui.InputField")

namespace {

[[maybe_unused]] const bool textPropertyRegistered = [] {
    engine::TextProperty::Register<engine::ui::InputField>(
        [](const engine::ui::InputField& field) { return field.text(); },
        [](engine::ui::InputField& field, const std::string& text) { field.setText(text); });
    return true;
}();

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Length in bytes of the UTF-8 character that starts at text[at].
size_t CharacterLength(std::string_view text, size_t at) {
    size_t end = at + 1;
    while (end < text.size() && IsContinuation(text[end]))
        ++end;
    return end - at;
}

// The first limit characters of text (all of it for no limit).
std::string_view FirstCharacters(std::string_view text, int32_t limit) {
    if (limit <= 0) return text;
    size_t at = 0;
    for (int32_t count = 0; at < text.size() && count < limit; ++count)
        at += CharacterLength(text, at);
    return text.substr(0, at);
}

int32_t CharacterCount(std::string_view text) {
    int32_t count = 0;
    for (size_t at = 0; at < text.size(); at += CharacterLength(text, at))
        ++count;
    return count;
}

// The byte offset of the character at position (the end for a position past it).
size_t ByteOffset(std::string_view text, int32_t position) {
    size_t at = 0;
    for (int32_t count = 0; at < text.size() && count < position; ++count)
        at += CharacterLength(text, at);
    return at;
}

}  // namespace

namespace engine::ui {

// Out of line so that whoever makes a field links the registration above.
InputField::InputField() = default;

void InputField::Set(std::string_view text, bool notify) {
    const std::string_view kept = FirstCharacters(text, _characterLimit);
    if (kept == _text) return;
    _text = std::string(kept);
    _caret = std::min(_caret, CharacterCount(_text));
    Show();
    if (notify) onValueChanged.Invoke(_text);
}

void InputField::setCaretPosition(int32_t position) {
    _caret = std::clamp(position, 0, CharacterCount(_text));
}

void InputField::MoveTextEnd() {
    _caret = CharacterCount(_text);
}

void InputField::InsertAtCaret(std::string_view key) {
    if (_characterLimit > 0 && CharacterCount(_text) >= _characterLimit) return;
    std::string longer = _text;
    longer.insert(ByteOffset(_text, _caret), key);
    // The caret moves past the new key before listeners hear of it, so one may move it again.
    const int32_t caret = _caret + 1;
    _caret = caret;
    Set(longer, true);
}

void InputField::DeleteBeforeCaret() {
    if (_caret <= 0) return;
    const size_t from = ByteOffset(_text, _caret - 1);
    const size_t to = ByteOffset(_text, _caret);
    std::string shorter = _text;
    shorter.erase(from, to - from);
    --_caret;
    Set(shorter, true);
}

void InputField::setCharacterLimit(int32_t limit) {
    _characterLimit = limit;
    Set(_text, true);
}

void InputField::setTextComponent(Text* label) {
    _textComponent = label;
    Show();
}

void InputField::Show() {
    if (_textComponent) _textComponent->setText(_text);
}

bool InputField::ActivateInputField() {
    if (!CanTap()) return false;
    _focused = true;
    MoveTextEnd();
    Select();
    return true;
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    _focused = false;
    onEndEdit.Invoke(_text);
}

bool InputField::Type(std::string_view keys) {
    if (_readOnly) return false;
    if (_focused && !IsInteractable()) {
        // Switched off while editing: the edit ends instead of taking more keys.
        DeactivateInputField();
        return false;
    }
    if (!_focused && !ActivateInputField()) return false;
    for (size_t at = 0; at < keys.size();) {
        const size_t length = CharacterLength(keys, at);
        const std::string_view key = keys.substr(at, length);
        at += length;
        if (key == "\b") {
            DeleteBeforeCaret();
        } else if ((key == "\n" || key == "\r") && _lineType == LineType::SingleLine) {
            DeactivateInputField();
            return true;
        } else {
            InsertAtCaret(key);
        }
        if (!_focused) return true;  // a listener ended editing
    }
    return true;
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine::ui
