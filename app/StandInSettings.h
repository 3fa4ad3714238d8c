#pragma once

#include <string>
#include <vector>

#include "platform/Serialization/JsonReader.h"
#include "platform/Services/OutsideService.h"

namespace app {

// One stand-in adapter's settings in the "KelQTXConfig" document: the adapter's own fields and how its
// outside service answers.
struct StandInSettings {
    bool enabled = true;
    int32_t initOrder = 0;
    std::string completion = "immediate";
    bool succeeds = true;
    double delaySeconds = 0.5;
    std::string serviceKey;
    bool sendEventByDefault = true;
    std::vector<std::string> alwaysSend;
    std::vector<std::string> neverSend;

    void FromJson(const engine::JsonReader& reader);
    // Sets the service's answers; throws std::invalid_argument for an unknown completion name.
    void Apply(engine::OutsideService& service) const;
};

}  // namespace app
