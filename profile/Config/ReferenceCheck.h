#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "profile/Config/BaseModel.h"

namespace LiveContent {

// Walks the references of freshly loaded records and warns about each one that names no record, or a record
// of another kind; such a reference reads as null later.
class ReferenceCheck {
public:
    using Lookup = std::function<std::shared_ptr<const BaseModel>(const std::string&)>;

    explicit ReferenceCheck(Lookup lookup) : _lookup(std::move(lookup)) {}

    // Names the record whose references follow, for the warnings.
    void SetRecord(std::string recordPath) { _record = std::move(recordPath); }

    // An empty id is no reference at all (a level without a free reward).
    template <typename T>
    void Single(std::string_view member, const std::string& id) {
        if (!id.empty()) Check<T>(member, id);
    }

    template <typename T>
    void List(std::string_view member, const std::vector<std::string>& ids) {
        for (const std::string& id : ids)
            Check<T>(member, id);
    }

private:
    template <typename T>
    void Check(std::string_view member, const std::string& id) {
        const std::shared_ptr<const BaseModel> target = _lookup(id);
        if (!target)
            Report(member, id, "names no record");
        else if (!dynamic_cast<const T*>(target.get()))
            Report(member, id, "names a record of another kind");
    }

    void Report(std::string_view member, const std::string& id, std::string_view problem);

    Lookup _lookup;
    std::string _record;
};

}  // namespace LiveContent
