/*
 * Reads an adapter's settings from JSON and passes the answering part on to its service. The
 * completion stays text until Apply, so a misspelt name is reported there and not while reading.
 */
#include "app/StandInSettings.h"

#include <stdexcept>

namespace app {

void StandInSettings::FromJson(const engine::JsonReader& reader) {
    reader.Read("enabled", enabled);
    reader.Read("initOrder", initOrder);
    reader.Read("completion", completion);
    reader.Read("succeeds", succeeds);
    reader.Read("delaySeconds", delaySeconds);
    reader.Read("serviceKey", serviceKey);
    reader.Read("sendEventByDefault", sendEventByDefault);
    reader.Read("alwaysSend", alwaysSend);
    reader.Read("neverSend", neverSend);
}

void StandInSettings::Apply(engine::OutsideService& service) const {
    engine::ServiceCompletion mode = engine::ServiceCompletion::Immediate;
    // Throws before SetCompletion, so a bad name leaves the service's answers as they were.
    if (!engine::TryParseServiceCompletion(completion, mode))
        throw std::invalid_argument("unknown completion '" + completion + "' for " + service.name() +
                                    " (immediate, delayed, manual or never)");
    service.SetCompletion(mode, succeeds, delaySeconds);
}

}  // namespace app
