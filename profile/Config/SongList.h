#pragma once

#include <memory>
#include <string>
#include <vector>

#include "profile/Config/BaseModel.h"
#include "profile/Config/Song.h"

namespace LiveContent {

// A named list of songs in the authored order.
class SongList : public BaseModel {
public:
    std::string Id;
    // Service ids of the referenced records, resolved anew on every read.
    std::vector<std::string> SongsIds;

    std::vector<std::shared_ptr<const LiveContent::Song>> Songs() const;

    void FromJson(const engine::JsonReader& reader) override;
    void CheckReferences(ReferenceCheck& check) const override;
};

}  // namespace LiveContent
