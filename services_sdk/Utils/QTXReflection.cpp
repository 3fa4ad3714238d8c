#include "services_sdk/Utils/QTXReflection.h"

#include <fmt/format.h>

#include "platform/Core/Object.h"
#include "services_sdk/Internal/QTXDebug.h"

namespace QTX {
namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::unordered_map<std::string, std::shared_ptr<const void>>> fields;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

void QTXReflection::Register(const std::type_info& type, const std::string& name, Field field) {
    auto& state = registry();
    std::lock_guard lock(state.mutex);
    state.fields[std::type_index(type)][name] = std::make_shared<const Field>(std::move(field));
}

std::optional<std::any> QTXReflection::Read(const std::type_info& type, const void* object,
                                            std::string_view fieldName, int32_t flags) {
    std::shared_ptr<const Field> field;
    {
        auto& state = registry();
        std::lock_guard lock(state.mutex);
        const auto fields = state.fields.find(std::type_index(type));
        if (fields != state.fields.end()) {
            const auto found = fields->second.find(std::string(fieldName));
            if (found != fields->second.end()) field = std::static_pointer_cast<const Field>(found->second);
        }
    }
    const bool visible = field && (flags & kInstance) != 0 &&
                         (field->isPublic ? (flags & kPublic) : (flags & kNonPublic)) != 0;
    if (!visible) {
        QTXDebug::LogWarning(
            fmt::format("fieldName <{}> not found in {}?", fieldName, engine::TypeNameOf(type)));
        return std::nullopt;
    }
    return field->read(object);
}

void QTXReflection::Clear() {
    auto& state = registry();
    std::lock_guard lock(state.mutex);
    state.fields.clear();
}

}  // namespace QTX
