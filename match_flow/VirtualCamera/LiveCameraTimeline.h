#pragma once

#include <memory>
#include <string>
#include <vector>

#include "match_flow/VirtualCamera/VCamSwitcher.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Serialization/JsonWriter.h"

namespace Rhythm {
class RhythmContext;
}  // namespace Rhythm

namespace MatchFlow {

// Keeps which stage camera the switcher had in use over the song, so a match can be read without a
// picture. Times are song seconds of the rhythm context, taken in LateUpdate after the frame's shots.
class LiveCameraTimeline final : public engine::Behaviour {
public:
    struct Entry {
        std::string id;
        float from = 0;
        float to = 0;
        bool operator==(const Entry&) const = default;
        // Times in whole milliseconds, so a report reads the same on every machine.
        void ToJson(engine::JsonWriter& writer) const;
    };

    // Scene settings.
    engine::Ref<VCamSwitcher> Switcher;
    std::shared_ptr<Rhythm::RhythmContext> Context;

    // Every camera in use so far, in order; the current one ends now.
    std::vector<Entry> Entries() const;

protected:
    void LateUpdate() override;

private:
    float Now() const;

    std::vector<Entry> _closed;
    // The camera in use since `_since`; empty before the first.
    std::string _current;
    float _since = 0;
};

}  // namespace MatchFlow
