#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Serialization/JsonWriter.h"

namespace MatchFlow {
class GameUI;
}  // namespace MatchFlow

namespace app {

// What the match's heads-up display showed during a host run, read once per frame: every countdown step,
// the title card and the finish banner as they change, and the accuracy, combo, score, leaderboard and
// progress texts sampled every few seconds, each only when it differs from the last one written.
class HudTrace {
public:
    struct Entry {
        // Seconds since the trace started.
        double time = 0;
        // "countdown", "title", "finish", "accuracy", "combo", "score", "ranking" or "progress".
        std::string widget;
        // The text shown; empty once the widget is hidden.
        std::string text;

        void ToJson(engine::JsonWriter& writer) const;
    };

    static constexpr double SampleSeconds = 5;

    explicit HudTrace(double startTime) : _startTime(startTime), _nextSample(startTime) {}

    // Reads the display of the current gameplay scene; nothing without one.
    void Update(double gameTime);

    const std::vector<Entry>& entries() const { return _entries; }

private:
    void Record(double gameTime, const std::string& widget, std::string text);
    void Sample(double gameTime, const MatchFlow::GameUI& ui);

    double _startTime;
    double _nextSample;
    std::map<std::string, std::string> _last;
    std::vector<Entry> _entries;
};

}  // namespace app
