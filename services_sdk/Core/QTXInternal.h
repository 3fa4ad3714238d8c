#pragma once

#include <cstdint>
#include <string>

#include "platform/Events/Event.h"

namespace QTX {

// The root of the SDK's extension points. The ad-revenue hook is raised by the game's ad tracking and read
// by the attribution adapter; the SDK itself neither raises nor reads it.
class QTXInternal {
public:
    enum class ConfigStatus { Ok = 0, Invalid = 1, Warning = 2 };

    virtual ~QTXInternal() = default;

    static engine::Event<std::string, std::string, double>& _onAdImpression() {
        static engine::Event<std::string, std::string, double> event;
        return event;
    }
};

}  // namespace QTX
