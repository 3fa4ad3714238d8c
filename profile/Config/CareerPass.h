#pragma once

#include <memory>
#include <string>
#include <vector>

#include "profile/Config/BaseModel.h"
#include "profile/Config/PassLevel.h"
#include "profile/Config/SpecialOffer.h"

namespace LiveContent {

// A career pass: its levels in order and the offer that opens the premium track.
class CareerPass : public BaseModel {
public:
    std::string Id;
    // Service ids of the referenced records, resolved anew on every read.
    std::vector<std::string> LevelsIds;
    std::string OfferId;

    std::vector<std::shared_ptr<const LiveContent::PassLevel>> Levels() const;
    std::shared_ptr<const LiveContent::SpecialOffer> Offer() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
