#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "match/Gameplay/CVP/Debug/DebugOverlayLine.h"
#include "platform/GUI/GUI.h"

namespace match_test {

// The texts of an overlay's lines, spaces left out.
inline std::vector<std::string> Texts(const std::vector<Match::DebugOverlayLine>& lines) {
    std::vector<std::string> texts;
    for (const Match::DebugOverlayLine& line : lines)
        if (line.kind != Match::DebugOverlayLine::Kind::Space) texts.push_back(line.text);
    return texts;
}

// The item of the last GUI pass drawn with the text; null when none was.
inline const engine::GUIDrawnItem* Drawn(std::string_view text) {
    for (const engine::GUIDrawnItem& item : engine::GUI::DrawnItems())
        if (item.text == text) return &item;
    return nullptr;
}

inline bool Shows(const std::string& text) {
    return Drawn(text) != nullptr;
}

}  // namespace match_test
