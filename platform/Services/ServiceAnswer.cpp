/*
 * Reads an answer's mode, outcome and delay from JSON, rejecting bad values with an error that
 * carries the key's path.
 */
#include "platform/Services/ServiceAnswer.h"

#include <string>

#include "platform/Serialization/JsonError.h"

namespace engine {

void ServiceAnswer::FromJson(const JsonReader& reader) {
    std::string mode;
    if (reader.Read("completion", mode) && !TryParseServiceCompletion(mode, completion))
        throw JsonError::At(reader.KeyPath("completion"),
                            "unknown completion '" + mode + "' (immediate, delayed, manual or never)");
    reader.Read("succeeds", succeeds);
    reader.Read("delaySeconds", delaySeconds);
    // Zero is accepted, but -0.5 throws; by then the other members have already been assigned.
    if (delaySeconds < 0) throw JsonError::At(reader.KeyPath("delaySeconds"), "a delay cannot be negative");
}

}  // namespace engine
