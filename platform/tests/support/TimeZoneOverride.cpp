/*
 * Switches the time zone through the TZ environment variable, calling tzset so the C library
 * rereads it.
 */
#include "platform/tests/support/TimeZoneOverride.h"

#include <cstdlib>
#include <ctime>

namespace engine::testing {

TimeZoneOverride::~TimeZoneOverride() {
    if (!_saved) return;
    if (_previous)
        ::setenv("TZ", _previous->c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

void TimeZoneOverride::Set(const char* zone) {
    // Only the first call saves, so repeated calls still restore the original zone.
    if (!_saved) {
        if (const char* current = std::getenv("TZ")) _previous = current;
        _saved = true;
    }
    ::setenv("TZ", zone, 1);
    ::tzset();
}

}  // namespace engine::testing
