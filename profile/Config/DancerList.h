#pragma once

#include <memory>
#include <string>
#include <vector>

#include "profile/Config/BaseModel.h"
#include "profile/Config/Dancer.h"

namespace LiveContent {

// A named list of dancers.
class DancerList : public BaseModel {
public:
    std::string Id;
    // Service ids of the referenced records, resolved anew on every read.
    std::vector<std::string> DancersIds;

    std::vector<std::shared_ptr<const LiveContent::Dancer>> Dancers() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
