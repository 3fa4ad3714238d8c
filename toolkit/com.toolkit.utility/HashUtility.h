/*
 * Turns values into 32-bit hashes. The one-argument overload picks a rule by the member's type at
 * compile time; the longer overload and the array form fold those results together in order.
 * Results built on std::hash or on addresses hold only within one run, so they suit in-memory maps
 * and not stored data.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Baseplex::Utility {

// Hash combiners for composite keys: 17, then ×23 + the member's hash per member, in wrapping 32-bit
// arithmetic. Members are typed arguments, so hashing allocates nothing (only GetHashCodeAlloc does).
class HashUtility {
public:
    // The member's own hash; 0 for a null pointer, an empty optional or nullptr.
    template <typename T>
    static int32_t GetHashCode(const T& member) {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, std::nullptr_t>) {
            return 0;
        } else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>) {
            return Fold(std::hash<std::string_view>{}(std::string_view(member)));
        } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
            // Hashes the characters, so a C string agrees with a std::string of the same text.
            // This branch must precede the general pointer one, which would hash the address.
            return member ? Fold(std::hash<std::string_view>{}(std::string_view(member))) : 0;
        } else if constexpr (std::is_pointer_v<U>) {
            // Identity only: two equal objects at different addresses hash differently.
            return member ? Fold(std::hash<const void*>{}(static_cast<const void*>(member))) : 0;
        } else if constexpr (requires {
                                 member.get();
                                 member == nullptr;
                             }) {
            // A smart pointer hashes like the raw pointer it holds.
            return member ? GetHashCode(member.get()) : 0;
        } else if constexpr (requires {
                                 member.has_value();
                                 *member;
                             }) {
            // An optional holding 0 and an empty one both hash to 0; equality has to tell them
            // apart.
            return member ? GetHashCode(*member) : 0;
        } else if constexpr (requires { member.GetHashCode(); }) {
            return static_cast<int32_t>(member.GetHashCode());
        } else if constexpr (std::is_enum_v<U>) {
            return GetHashCode(static_cast<std::underlying_type_t<U>>(member));
        } else if constexpr (std::is_integral_v<U> && sizeof(U) <= sizeof(int32_t)) {
            return static_cast<int32_t>(member);
        } else if constexpr (std::is_integral_v<U>) {
            const auto bits = static_cast<uint64_t>(member);
            // Mixes the high half in, so 0x100000002 gives 2 ^ 1 = 3. A 64-bit -1 gives 0, while a
            // 32-bit -1 stays -1.
            return static_cast<int32_t>(static_cast<uint32_t>(bits ^ (bits >> 32)));
        } else {
            return Fold(std::hash<U>{}(member));
        }
    }

    template <typename... Members>
    requires(sizeof...(Members) >= 2 && sizeof...(Members) <= 5) static int32_t
        GetHashCode(const Members&... members) {
        // Unsigned, because signed overflow would be undefined. For (1, 2): 17 * 23 + 1 = 392,
        // then 392 * 23 + 2 = 9018; (2, 1) gives 9040, so order counts.
        uint32_t hash = kSeed;
        ((hash = hash * kFactor + static_cast<uint32_t>(GetHashCode(members))), ...);
        return static_cast<int32_t>(hash);
    }

    // The same combination over an array of values.
    template <typename T>
    static int32_t GetHashCodeAlloc(std::span<const T> values) {
        // An empty array hashes to 17, and a single value is still combined with the seed, unlike
        // in the one-argument overload.
        uint32_t hash = kSeed;
        for (const T& value : values)
            hash = hash * kFactor + static_cast<uint32_t>(GetHashCode(value));
        return static_cast<int32_t>(hash);
    }
    template <typename T>
    static int32_t GetHashCodeAlloc(std::initializer_list<T> values) {
        return GetHashCodeAlloc(std::span<const T>(values.begin(), values.size()));
    }

private:
    static constexpr uint32_t kSeed = 17;
    static constexpr uint32_t kFactor = 23;

    static int32_t Fold(std::size_t hash) {
        // Widened first, since shifting a 32-bit size_t by 32 would be undefined.
        const auto bits = static_cast<uint64_t>(hash);
        return static_cast<int32_t>(static_cast<uint32_t>(bits ^ (bits >> 32)));
    }
};

}  // namespace Baseplex::Utility
