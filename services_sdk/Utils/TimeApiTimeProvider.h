#pragma once

#include <string>
#include <string_view>

#include "services_sdk/Utils/BaseServerTimeProvider.h"

namespace QTX {

// A JSON time service answering {"datetime": "2024-05-01T12:30:45.123456+07:00", ...}.
class TimeApiTimeProvider final : public BaseServerTimeProvider {
public:
    static constexpr std::string_view kPath = "/api/ip";

    std::string GetURL() const override;
    ServerTimeData ParseResponse(const std::string& text) const override;

    // Exactly "yyyy-MM-ddTHH:mm:ss.ffffff" and an offset "+hh:mm" or "-hh:mm", as universal time. Throws
    // std::invalid_argument naming the text for anything else.
    static engine::DateTime ParseDateTime(std::string_view text);
};

}  // namespace QTX
