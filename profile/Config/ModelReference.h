#pragma once

#include <memory>
#include <string>
#include <vector>

#include "profile/Config/DataEditor.h"

namespace LiveContent {

// Resolves stored service ids against the registry at the moment of reading: nothing is cached, a missing
// or mistyped target is null.
class ModelReference {
public:
    template <typename T>
    static std::shared_ptr<const T> Resolve(const std::string& id) {
        if (id.empty()) return nullptr;
        return std::dynamic_pointer_cast<const T>(DataEditor::Find(id));
    }

    // A new array on every call, one element per id in stored order.
    template <typename T>
    static std::vector<std::shared_ptr<const T>> ResolveAll(const std::vector<std::string>& ids) {
        std::vector<std::shared_ptr<const T>> records;
        records.reserve(ids.size());
        for (const std::string& id : ids)
            records.push_back(Resolve<T>(id));
        return records;
    }
};

}  // namespace LiveContent
