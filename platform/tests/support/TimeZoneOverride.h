#pragma once

#include <optional>
#include <string>

namespace engine::testing {

// Sets the process's TZ for the life of the object and puts the previous zone back after it.
class TimeZoneOverride {
public:
    TimeZoneOverride() = default;
    explicit TimeZoneOverride(const char* zone) { Set(zone); }
    ~TimeZoneOverride();
    TimeZoneOverride(const TimeZoneOverride&) = delete;
    TimeZoneOverride& operator=(const TimeZoneOverride&) = delete;

    void Set(const char* zone);

private:
    bool _saved = false;
    std::optional<std::string> _previous;
};

}  // namespace engine::testing
