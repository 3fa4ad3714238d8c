#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "platform/Reflection/Payload.h"
#include "services_sdk/Brisnel/BrisnelEventAttribute.h"

namespace QTX {

// Values an enum member carries; ToStringAttribute sends the member's sValue. Members are given their
// attribute once, at start-up, with Register.
class ValueAttribute : public BrisnelEventAttribute {
public:
    explicit ValueAttribute(int32_t value) : iValue(value) {}
    explicit ValueAttribute(std::string value) : sValue(std::move(value)) {}
    explicit ValueAttribute(const char* value) : sValue(value) {}
    explicit ValueAttribute(float value) : fValue(value) {}
    explicit ValueAttribute(double value) : dValue(value) {}

    template <typename E>
    requires std::is_enum_v<E>
    static void Register(E member, ValueAttribute attribute) {
        Register(std::type_index(typeid(E)), static_cast<int64_t>(member), std::move(attribute),
                 [](const engine::Payload& value) -> std::optional<int64_t> {
                     if (!value.Is<E>()) return std::nullopt;
                     return static_cast<int64_t>(value.Get<E>());
                 });
    }
    // The attribute of the enum member the value holds; null for other values and unmarked members.
    static std::optional<ValueAttribute> Find(const engine::Payload& value);
    static void ClearRegistry();

    int32_t iValue = 0;
    std::string sValue;
    float fValue = 0;
    double dValue = 0;

private:
    using Reader = std::function<std::optional<int64_t>(const engine::Payload&)>;
    static void Register(std::type_index type, int64_t member, ValueAttribute attribute, Reader reader);
};

}  // namespace QTX
