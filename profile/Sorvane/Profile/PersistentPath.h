#pragma once

#include <string>

namespace Sorvane::Profile {

// Where the profile's files live: the application's persistent data folder (neither created nor tested).
class PersistentPath {
public:
    static std::string Get();
};

}  // namespace Sorvane::Profile
