#include "platform/Rendering/Shader.h"

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Names are few and stay for the whole program.
struct PropertyNames {
    std::mutex mutex;
    std::unordered_map<std::string, int32_t, NameHash, std::equal_to<>> ids;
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
    const auto id = static_cast<int32_t>(table.ids.size());
    table.ids.emplace(name, id);
    return id;
}

}  // namespace engine
