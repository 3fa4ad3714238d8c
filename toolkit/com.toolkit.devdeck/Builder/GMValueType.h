#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "platform/Reflection/Payload.h"

namespace Toolkit::DevDeck2 {

// The value type of a panel field or command parameter: its name, how text becomes a value of it (the
// engine's invariant-culture parsing), its zero value, its text and its JSON form. Only the types below
// can be declared.
class GMValueType {
public:
    enum class Kind {
        Bool,
        SByte,
        Int16,
        Int32,
        Int64,
        Byte,
        UInt16,
        UInt32,
        UInt64,
        Single,
        Double,
        String
    };

    template <typename T>
    static const GMValueType& Of() {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, bool>)
            return Get(Kind::Bool);
        else if constexpr (std::is_same_v<U, int8_t>)
            return Get(Kind::SByte);
        else if constexpr (std::is_same_v<U, int16_t>)
            return Get(Kind::Int16);
        else if constexpr (std::is_same_v<U, int32_t>)
            return Get(Kind::Int32);
        else if constexpr (std::is_same_v<U, int64_t>)
            return Get(Kind::Int64);
        else if constexpr (std::is_same_v<U, uint8_t>)
            return Get(Kind::Byte);
        else if constexpr (std::is_same_v<U, uint16_t>)
            return Get(Kind::UInt16);
        else if constexpr (std::is_same_v<U, uint32_t>)
            return Get(Kind::UInt32);
        else if constexpr (std::is_same_v<U, uint64_t>)
            return Get(Kind::UInt64);
        else if constexpr (std::is_same_v<U, float>)
            return Get(Kind::Single);
        else if constexpr (std::is_same_v<U, double>)
            return Get(Kind::Double);
        else if constexpr (std::is_same_v<U, std::string>)
            return Get(Kind::String);
        else
            static_assert(sizeof(U) == 0, "panel members hold bools, numbers or strings");
    }

    Kind kind() const { return _kind; }
    // The type's .NET name ("Boolean", "Int32", "String" ...), as messages show it.
    std::string_view name() const;
    bool isBool() const { return _kind == Kind::Bool; }
    bool isString() const { return _kind == Kind::String; }
    bool isNumeric() const { return !isBool() && !isString(); }

    // Text to a value of this type; throws engine::FormatException for text that is not one and
    // engine::OverflowException for a number out of range. A string takes the text as it is.
    engine::Payload Parse(std::string_view text) const;
    // A value of this type from any payload: none gives the zero value, a value of this very type is kept,
    // anything else goes through its text.
    engine::Payload Convert(const engine::Payload& value) const;
    // 0, false or the empty string.
    engine::Payload Zero() const;
    // The value's text as .NET's ToString writes it; "" for none.
    static std::string Text(const engine::Payload& value);

    nlohmann::ordered_json ToJson(const engine::Payload& value) const;
    // Throws std::invalid_argument when the JSON value does not fit this type.
    engine::Payload FromJson(const nlohmann::ordered_json& value) const;

    bool operator==(const GMValueType& other) const { return this == &other; }

private:
    explicit GMValueType(Kind kind) : _kind(kind) {}
    static const GMValueType& Get(Kind kind);

    Kind _kind;
};

}  // namespace Toolkit::DevDeck2
