#pragma once

#include "services_sdk/Brisnel/ConverterLogEventAttribute.h"

namespace QTX {

// Sends "online" when the device reaches the internet through a local-area network, else "offline".
class ConnectionAttribute : public ConverterLogEventAttribute {
public:
    engine::Payload Convert(const BrisnelEvent& event, const BrisnelField& field,
                            const engine::Payload& value) const override;
};

}  // namespace QTX
