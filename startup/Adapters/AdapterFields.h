#pragma once

#include "platform/Serialization/JsonReader.h"
#include "services_sdk/Core/Adapter2.h"
#include "services_sdk/Core/AnalyticsAdapter.h"

namespace Startup {

// The settings every adapter of the SDK configuration carries, read by each adapter's FromJson before its
// own: "initOrder" and "enabled", and for analytics adapters the event lists "NeverSend" and "AlwaysSend".
class AdapterFields final {
public:
    static void Read(const engine::JsonReader& reader, QTX::Adapter2& adapter);
    static void Read(const engine::JsonReader& reader, QTX::AnalyticsAdapter& adapter);
};

}  // namespace Startup
