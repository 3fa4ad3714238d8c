/*
 * Keeps a process-wide table from enum type to the attributes of its members, guarded by one
 * mutex. Register fills it, and Find uses the stored reader to turn a payload back into a member
 * number.
 */
#include "services_sdk/Brisnel/ValueAttribute.h"

#include <map>
#include <mutex>
#include <unordered_map>

namespace QTX {

namespace {

struct EnumValues {
    // Type-erased, because the enum type itself is known only inside the Register template.
    std::function<std::optional<int64_t>(const engine::Payload&)> reader;
    // Keyed by number, so enumerators with equal values share one attribute.
    std::map<int64_t, ValueAttribute> members;
};

struct Registry {
    // Events may be built on any thread.
    std::mutex mutex;
    std::unordered_map<std::type_index, EnumValues> enums;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

void ValueAttribute::Register(std::type_index type, int64_t member, ValueAttribute attribute, Reader reader) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    auto& values = r.enums[type];
    // One reader serves the whole enum, so the first is kept.
    if (!values.reader) values.reader = std::move(reader);
    // Registering a member again replaces its attribute.
    values.members.insert_or_assign(member, std::move(attribute));
}

std::optional<ValueAttribute> ValueAttribute::Find(const engine::Payload& value) {
    const auto* type = value.type();
    if (!type || value.isObject()) return std::nullopt;
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    const auto values = r.enums.find(type->typeIndex());
    if (values == r.enums.end()) return std::nullopt;
    const auto member = values->second.reader(value);
    if (!member) return std::nullopt;
    const auto found = values->second.members.find(*member);
    if (found == values->second.members.end()) return std::nullopt;
    // Returned as a copy, which stays valid after the lock is released and the table changes.
    return found->second;
}

void ValueAttribute::ClearRegistry() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.enums.clear();
}

}  // namespace QTX
