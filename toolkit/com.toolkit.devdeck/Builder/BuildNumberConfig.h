#pragma once

#include <string>

#include "platform/Assets/Asset.h"

namespace Toolkit::DevDeck2 {

// The build number the version label shows, set by the build.
class BuildNumberConfig : public engine::Asset {
public:
    void SetBuildNumber(std::string value) { _buildNumber = std::move(value); }
    const std::string& GetBuildNumber() const { return _buildNumber; }

private:
    std::string _buildNumber;
};

}  // namespace Toolkit::DevDeck2
