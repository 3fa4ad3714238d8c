/*
 * Applies the optional settings file from the data folder to the outside services, then directs
 * their records to the persistent folder. Without the file the settings are left as they are.
 */
#include "app/OutsideServiceRecords.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "platform/Serialization/JsonError.h"
#include "platform/Serialization/JsonSerializer.h"
#include "platform/Services/OutsideServices.h"

namespace app {

namespace fs = std::filesystem;

void OutsideServiceRecords::Configure(const fs::path& dataDir, const fs::path& persistent) {
    const fs::path file = dataDir / "Services" / "OutsideServices.json";
    if (fs::exists(file)) {
        std::ifstream in(file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        try {
            engine::OutsideServices::Configure(
                engine::JsonSerializer::FromJson<engine::OutsideServices::Settings>(text));
        } catch (const engine::JsonError& error) {
            // Names the file in the message, since the JSON error comes from parsing bare text
            // that carries no path. Other exceptions pass through unchanged.
            throw std::runtime_error("cannot use the outside-service settings " + file.string() + ": " +
                                     error.what());
        }
    }
    if (!engine::OutsideServices::WriteRecordsTo(persistent / Folder))
        throw std::runtime_error("cannot write the outside-service records under " +
                                 (persistent / Folder).string());
}

}  // namespace app
