/*
 * Fills an adapter's shared settings from JSON, with the analytics overload building on the base
 * one.
 */
#include "startup/Adapters/AdapterFields.h"

namespace Startup {

void AdapterFields::Read(const engine::JsonReader& reader, QTX::Adapter2& adapter) {
    reader.Read("initOrder", adapter.initOrder);
    reader.Read("enabled", adapter.enabled);
}

void AdapterFields::Read(const engine::JsonReader& reader, QTX::AnalyticsAdapter& adapter) {
    // The cast selects the base overload; without it this call would pick itself and recurse
    // without end.
    Read(reader, static_cast<QTX::Adapter2&>(adapter));
    reader.Read("NeverSend", adapter.NeverSend);
    reader.Read("AlwaysSend", adapter.AlwaysSend);
}

}  // namespace Startup
