#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

namespace detail {

// One remembered cast: from a U at `top` bytes into an object of dynamic type `type`, the T sits `offset`
// bytes further on, or there is none.
struct CastEntry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t top = 0;
    std::ptrdiff_t offset = 0;
    bool converts = false;
};

// Entries per pair of types, indexed by the dynamic type: the kinds a cast meets are few. One table a thread,
// so that casts need no lock.
using CastEntries = std::array<CastEntry, 32>;
// Slots looked at from the one a type hashes to.
inline constexpr std::size_t kCastProbes = 4;

template <typename T, typename U>
CastEntries& CastEntriesOf() {
    thread_local CastEntries entries{};
    return entries;
}

inline std::size_t CastSlot(const std::type_info* type, std::ptrdiff_t top) {
    // Fibonacci hashing spreads type records that sit a few bytes apart over the table.
    const auto key = reinterpret_cast<std::uintptr_t>(type) ^ static_cast<std::uintptr_t>(top) << 3;
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 59) % std::tuple_size_v<CastEntries>;
}

}  // namespace detail

// dynamic_cast<T*>, remembered per dynamic type: what a cast gives depends only on the object's dynamic type
// and which of its U subobjects it starts from, so the walk of the class hierarchy (comparing type names)
// runs once per pair and every later cast is a table look-up. For casts made per frame over many objects.
template <typename T, typename U>
requires std::is_polymorphic_v<U> && std::is_class_v<T> T* CachedCast(U* object) {
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, std::remove_cv_t<U>>) {
        return object;
    } else {
        if (!object) return nullptr;
        using Byte = std::conditional_t<std::is_const_v<U>, const std::byte, std::byte>;
        const std::type_info* type = &typeid(*object);
        Byte* self = reinterpret_cast<Byte*>(object);
        const auto* whole = static_cast<const std::byte*>(dynamic_cast<const void*>(object));
        const std::ptrdiff_t top = self - whole;
        auto& entries = detail::CastEntriesOf<std::remove_cv_t<T>, std::remove_cv_t<U>>();
        const std::size_t slot = detail::CastSlot(type, top);
        // Type records that share a slot take the next free ones, so that they do not evict each other.
        detail::CastEntry* free = nullptr;
        for (std::size_t probe = 0; probe < detail::kCastProbes; ++probe) {
            detail::CastEntry& entry = entries[(slot + probe) % entries.size()];
            if (entry.type == type && entry.top == top)
                return entry.converts ? reinterpret_cast<T*>(self + entry.offset) : nullptr;
            if (!entry.type) {
                free = &entry;
                break;
            }
        }
        T* cast = dynamic_cast<T*>(object);
        // With every probed slot taken, the first one makes room.
        detail::CastEntry& entry = free ? *free : entries[slot];
        entry = {type, top, cast ? reinterpret_cast<const std::byte*>(cast) - self : 0, cast != nullptr};
        return cast;
    }
}

// std::dynamic_pointer_cast through CachedCast: the result shares ownership with `object`.
template <typename T, typename U>
std::shared_ptr<T> CachedPointerCast(const std::shared_ptr<U>& object) {
    if (T* cast = CachedCast<T>(object.get())) return std::shared_ptr<T>(object, cast);
    return nullptr;
}

}  // namespace engine
