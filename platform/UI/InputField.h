#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Core/Ref.h"
#include "platform/Events/Event.h"
#include "platform/UI/Selectable.h"

namespace engine::ui {

class Text;

// A text box. Typing needs focus, which a tap gives when the field is interactable and reachable; edits
// raise onValueChanged, and losing focus (or Enter on a single line) raises onEndEdit with the text. Keys
// go in at the caret, a position counted in characters (code points) from the start; a tap puts the caret
// at the end. Its "text" is found by TextProperty.
class InputField final : public Selectable {
public:
    enum class LineType { SingleLine, MultiLineNewline };

    InputField();

    const std::string& text() const { return _text; }
    // Cut to characterLimit; onValueChanged is raised when the text really changes.
    void setText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }

    // Where the next key goes in: 0 before the first character, the text's length after the last. A new
    // text keeps the caret where it was, clamped to the new length.
    int32_t caretPosition() const { return _caret; }
    // Clamped to the text.
    void setCaretPosition(int32_t position);
    void MoveTextStart() { setCaretPosition(0); }
    void MoveTextEnd();

    // Characters (code points) the field holds at most; 0 for no limit.
    int32_t characterLimit() const { return _characterLimit; }
    void setCharacterLimit(int32_t limit);
    LineType lineType() const { return _lineType; }
    void setLineType(LineType type) { _lineType = type; }
    bool readOnly() const { return _readOnly; }
    void setReadOnly(bool readOnly) { _readOnly = readOnly; }
    // The label that shows the text, when set.
    Text* textComponent() const { return _textComponent.get(); }
    void setTextComponent(Text* label);

    bool isFocused() const { return _focused; }
    // A simulated tap into the field; true when it took focus.
    bool ActivateInputField();
    // Ends editing: onEndEdit is raised when the field had focus.
    void DeactivateInputField();
    // Simulated keys, typed one character at a time at the caret into the focused field (a tap focuses it
    // first): '\b' deletes the character before the caret, and a line break on a single-line field ends
    // editing and drops the keys after it. A key past the character limit is dropped. False when the field
    // could not take the keys.
    bool Type(std::string_view keys);

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

protected:
    void OnDisable() override;

private:
    void Set(std::string_view text, bool notify);
    void Show();
    void InsertAtCaret(std::string_view key);
    void DeleteBeforeCaret();

    std::string _text;
    int32_t _caret = 0;
    int32_t _characterLimit = 0;
    LineType _lineType = LineType::SingleLine;
    bool _readOnly = false;
    bool _focused = false;
    Ref<Text> _textComponent;
};

}  // namespace engine::ui
