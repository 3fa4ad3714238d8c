#pragma once

#include <string>
#include <utility>

namespace Match {

// One line of a debug overlay's text with the style it is drawn in; a space is a gap of `pixels`. The
// overlays build their sections as lines so that the text is the same whatever draws it.
struct DebugOverlayLine {
    enum class Kind { Header, Label, PlayerLabel, BotLabel, Space };

    Kind kind = Kind::Label;
    std::string text;
    float pixels = 0;

    static DebugOverlayLine Header(std::string text) { return {Kind::Header, std::move(text), 0}; }
    static DebugOverlayLine Label(std::string text) { return {Kind::Label, std::move(text), 0}; }
    static DebugOverlayLine PlayerLabel(std::string text) { return {Kind::PlayerLabel, std::move(text), 0}; }
    static DebugOverlayLine BotLabel(std::string text) { return {Kind::BotLabel, std::move(text), 0}; }
    static DebugOverlayLine Space(float pixels) { return {Kind::Space, {}, pixels}; }

    bool operator==(const DebugOverlayLine&) const = default;
};

}  // namespace Match
