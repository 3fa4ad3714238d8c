#pragma once

#include <cstdint>
#include <string>

#include "platform/UI/Graphic.h"

namespace engine::ui {

// A text label. Its "text" is found by TextProperty.
class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return _text; }
    void setText(std::string text) { _text = std::move(text); }
    int32_t fontSize() const { return _fontSize; }
    void setFontSize(int32_t size) { _fontSize = size; }

private:
    std::string _text;
    int32_t _fontSize = 14;
};

}  // namespace engine::ui
