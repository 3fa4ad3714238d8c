#pragma once

#include <cstdint>
#include <string>

#include "platform/Core/Component.h"
#include "platform/Math/Vector.h"

namespace engine {

// A text label drawn in the world at its object's place. Kept as state. Its "text" is found by
// TextProperty, so code bound to any text component drives it too.
class TextMesh final : public Component {
public:
    TextMesh();

    const std::string& text() const { return _text; }
    void setText(std::string text) { _text = std::move(text); }

    const Color& color() const { return _color; }
    void setColor(const Color& color) { _color = color; }
    // 0 uses the font's own size.
    int32_t fontSize() const { return _fontSize; }
    void setFontSize(int32_t size) { _fontSize = size; }
    // World size of one character at the font's own size.
    float characterSize() const { return _characterSize; }
    void setCharacterSize(float size) { _characterSize = size; }

private:
    std::string _text;
    Color _color{1, 1, 1, 1};
    int32_t _fontSize = 0;
    float _characterSize = 1;
};

}  // namespace engine
