#pragma once

#include <memory>
#include <string>
#include <vector>

#include "profile/Config/BaseModel.h"
#include "profile/Config/ProgressionLevel.h"

namespace LiveContent {

// A track of progression levels.
class ProgressionTrack : public BaseModel {
public:
    std::string Id;
    // Service ids of the referenced records, resolved anew on every read.
    std::vector<std::string> LevelsIds;

    std::vector<std::shared_ptr<const LiveContent::ProgressionLevel>> Levels() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
