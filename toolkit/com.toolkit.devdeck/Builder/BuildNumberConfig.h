#pragma once

#include <string>

#include "platform/Assets/Asset.h"
#include "platform/Serialization/JsonReader.h"

namespace Toolkit::DevDeck2 {

// The build number the version label shows, set by the build.
class BuildNumberConfig : public engine::Asset {
public:
    void SetBuildNumber(std::string value) { _buildNumber = std::move(value); }
    const std::string& GetBuildNumber() const { return _buildNumber; }

    // Read from the asset file: {"_buildNumber": "318"}.
    void FromJson(const engine::JsonReader& reader) { reader.Read("_buildNumber", _buildNumber); }

private:
    std::string _buildNumber;
};

}  // namespace Toolkit::DevDeck2
