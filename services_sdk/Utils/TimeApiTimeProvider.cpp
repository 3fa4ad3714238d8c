/*
 * Asks a JSON time service for the time and turns its answer into a universal DateTime.
 * ParseResponse pulls the "datetime" string out of the answer and hands it to ParseDateTime, which
 * checks the fixed shape before reading digits at fixed positions. ParseDateTime throws on bad
 * text, and ParseResponse turns such failures into a ServerTimeData that carries an error message.
 */
#include "services_sdk/Utils/TimeApiTimeProvider.h"

#include <stdexcept>

#include "platform/DateTime/TimeSpan.h"
#include "platform/Serialization/JsonSerializer.h"
#include "services_sdk/Core/ConfigAsset.h"
#include "services_sdk/Core/KelQTX.h"

namespace QTX {

namespace {

// Here 'd' stands for a digit and '+' for either sign; other characters must match exactly.
// ParseDateTime's positions count along this text, so change both together.
constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:dd.dddddd+dd:dd";
constexpr int kMaxOffsetMinutes = 14 * 60;

// Does no checking of its own, so HasShape must have accepted the text first.
int Digits(std::string_view text, size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

bool HasShape(std::string_view text) {
    if (text.size() != kShape.size()) return false;
    for (size_t i = 0; i < kShape.size(); ++i) {
        const char want = kShape[i];
        const char got = text[i];
        if (want == 'd' ? (got < '0' || got > '9') : want == '+' ? (got != '+' && got != '-') : got != want)
            return false;
    }
    return true;
}

}  // namespace

std::string TimeApiTimeProvider::GetURL() const {
    const auto config = KelQTX::Config();
    return (config ? config->common.timeApiUrl : SDKConfig{}.timeApiUrl) + std::string(kPath);
}

engine::DateTime TimeApiTimeProvider::ParseDateTime(std::string_view text) {
    const std::string invalid = "String '" + std::string(text) + "' was not recognized as a valid DateTime.";
    if (!HasShape(text)) throw std::invalid_argument(invalid);
    // "-05:30" gives (5 * 60 + 30) * -1 = -330 minutes.
    const int offsetMinutes = (Digits(text, 27, 2) * 60 + Digits(text, 30, 2)) * (text[26] == '-' ? -1 : 1);
    // The minutes need their own test: "+01:75" would total 135 and pass the range check.
    if (Digits(text, 30, 2) > 59 || offsetMinutes > kMaxOffsetMinutes || offsetMinutes < -kMaxOffsetMinutes)
        throw std::invalid_argument(invalid);
    try {
        const engine::DateTime wall(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2),
                                    Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2),
                                    engine::DateTimeKind::Utc);
        // Six digits count microseconds and a tick is 100 ns, so ".123456" becomes 1234560 ticks.
        const int64_t fraction = Digits(text, 20, 6) * int64_t{10};
        // Universal time is wall time minus offset: 12:30 at +07:00 is 05:30.
        return engine::DateTime(wall.Ticks() + fraction - offsetMinutes * engine::TimeSpan::TicksPerMinute,
                                engine::DateTimeKind::Utc);
    } catch (const std::out_of_range&) {
        throw std::invalid_argument(invalid);
    }
}

ServerTimeData TimeApiTimeProvider::ParseResponse(const std::string& text) const {
    try {
        const engine::Json root = engine::JsonSerializer::Parse(text);
        const auto found = root.is_object() ? root.find("datetime") : root.end();
        if (found == root.end() || !found->is_string())
            throw std::invalid_argument("the answer has no text member \"datetime\"");
        return ServerTimeData(ParseDateTime(found->get<std::string>()));
    } catch (const std::exception& failure) {
        return ServerTimeData(std::string("Error parsing time data: ") + failure.what());
    }
}

}  // namespace QTX
