#pragma once

#include <filesystem>

namespace app {

// The stand-ins of the outside SDKs for a host run.
class OutsideServiceRecords final {
public:
    // Where each outside SDK's record of the run is written, under the persistent folder.
    static constexpr const char* Folder = "OutsideServices";

    // The stand-ins answer as the data folder's settings say (their defaults without a settings file) and
    // write what they receive under persistent/Folder. Throws std::runtime_error for settings that cannot be
    // used or a record folder that cannot be written.
    static void Configure(const std::filesystem::path& dataDir, const std::filesystem::path& persistent);
};

}  // namespace app
