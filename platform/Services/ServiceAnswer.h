#pragma once

#include "platform/Serialization/JsonReader.h"
#include "platform/Services/ServiceCompletion.h"

namespace engine {

// How a stand-in of an outside service answers one kind of request: when (its completion mode), whether the
// request succeeds, and after how many real seconds a Delayed answer comes.
struct ServiceAnswer {
    ServiceCompletion completion = ServiceCompletion::Immediate;
    bool succeeds = true;
    double delaySeconds = 0.5;

    // "completion" is "immediate", "delayed", "manual" or "never"; any other text is a JsonError naming it.
    void FromJson(const JsonReader& reader);
};

}  // namespace engine
