/*
 * Hands out property ids from one mutex-guarded table shared by the whole process, so ids from
 * different threads agree.
 */
#include "platform/Rendering/Shader.h"

#include <mutex>

#include "platform/Text/StringHash.h"

namespace engine {
namespace {

// Names are few and stay for the whole program.
struct PropertyNames {
    std::mutex mutex;
    StringMap<int32_t> ids;
};

PropertyNames& propertyNames() {
    static PropertyNames instance;
    return instance;
}

}  // namespace

int32_t Shader::PropertyToID(std::string_view name) {
    auto& table = propertyNames();
    const std::lock_guard lock(table.mutex);
    if (const auto found = table.ids.find(name); found != table.ids.end()) return found->second;
    // The count before insertion is the next id: the first name gets 0, the second 1. Entries are
    // never removed, so no id is reused.
    const auto id = static_cast<int32_t>(table.ids.size());
    table.ids.emplace(name, id);
    return id;
}

}  // namespace engine
