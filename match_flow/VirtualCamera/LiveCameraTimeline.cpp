/*
 * Records camera changes as timed entries by comparing the switcher's camera id with the last one
 * seen each frame. Closed entries are stored, while the running one exists only as an id and a
 * start time.
 */
#include "match_flow/VirtualCamera/LiveCameraTimeline.h"

#include <cmath>

#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

namespace MatchFlow {
namespace {

double Milliseconds(float seconds) {
    return std::round(static_cast<double>(seconds) * 1000) / 1000;
}

}  // namespace

void LiveCameraTimeline::Entry::ToJson(engine::JsonWriter& writer) const {
    writer.Write("id", id);
    writer.Write("from", Milliseconds(from));
    writer.Write("to", Milliseconds(to));
}

float LiveCameraTimeline::Now() const {
    return Context ? Context->audioTime() : 0.0f;
}

void LiveCameraTimeline::LateUpdate() {
    const std::string id = Switcher && Switcher->VCamInUse ? Switcher->VCamInUse->VCamId : std::string();
    if (id == _current) return;
    const float now = Now();
    // The old entry ends at the very time the next begins; with no camera in use, a gap remains.
    if (!_current.empty()) _closed.push_back({_current, _since, now});
    _current = id;
    _since = now;
}

std::vector<LiveCameraTimeline::Entry> LiveCameraTimeline::Entries() const {
    std::vector<Entry> entries = _closed;
    if (!_current.empty()) entries.push_back({_current, _since, Now()});
    return entries;
}

}  // namespace MatchFlow
