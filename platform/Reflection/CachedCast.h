#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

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

// The casts met for one pair of types, open-addressed by dynamic type and kept at most half full, so that
// every type a cast meets keeps its entry. One table a thread, so that casts need no lock; it grows only
// while new kinds of objects turn up.
class CastTable {
public:
    CastTable() : _entries(16), _mask(15), _shift(60) {}

    // The entry for a U at `top` bytes into an object of dynamic type `type`; null when none is kept yet.
    const CastEntry* Find(const std::type_info* type, std::ptrdiff_t top) const {
        for (std::size_t slot = SlotOf(type, top);; slot = (slot + 1) & _mask) {
            const CastEntry& entry = _entries[slot];
            if (entry.type == type && entry.top == top) return &entry;
            if (!entry.type) return nullptr;
        }
    }
    // Where the search for that entry starts, which at most half full is nearly always where it is.
    const CastEntry& Home(const std::type_info* type, std::ptrdiff_t top) const {
        return _entries[SlotOf(type, top)];
    }
    // Keeps an entry that Find did not have.
    void Add(const CastEntry& entry);

private:
    std::size_t SlotOf(const std::type_info* type, std::ptrdiff_t top) const {
        // Fibonacci hashing spreads type records that sit a few bytes apart over the table.
        const auto key = reinterpret_cast<std::uintptr_t>(type) ^ static_cast<std::uintptr_t>(top) << 3;
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> _shift);
    }
    void Place(const CastEntry& entry);

    std::vector<CastEntry> _entries;
    std::size_t _mask;
    int _shift;
    std::size_t _used = 0;
};

template <typename T, typename U>
CastTable& CastTableOf() {
    thread_local CastTable table;
    return table;
}

// The cast past the entry's home slot: further along the table, or worked out and kept.
template <typename T, typename Byte, typename U>
[[gnu::noinline]] T* CastPastHome(U* object, Byte* self, const std::type_info* type, std::ptrdiff_t top,
                                  CastTable& table) {
    if (const CastEntry* entry = table.Find(type, top))
        return entry->converts ? reinterpret_cast<T*>(self + entry->offset) : nullptr;
    T* cast = dynamic_cast<T*>(object);
    table.Add({type, top,
               cast ? reinterpret_cast<const std::byte*>(cast) - reinterpret_cast<const std::byte*>(self) : 0,
               cast != nullptr});
    return cast;
}

}  // namespace detail

// dynamic_cast<T*>, remembered per dynamic type: what a cast gives depends only on the object's dynamic type
// and which of its U subobjects it starts from, so the walk of the class hierarchy (comparing type names)
// runs once per pair and every later cast is a table look-up. For casts made per frame over many objects:
// the look-up that finds its entry at once is inline, the rest out of line.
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
        auto& table = detail::CastTableOf<std::remove_cv_t<T>, std::remove_cv_t<U>>();
        const detail::CastEntry& home = table.Home(type, top);
        if (home.type == type && home.top == top) [[likely]]
            return home.converts ? reinterpret_cast<T*>(self + home.offset) : nullptr;
        return detail::CastPastHome<T>(object, self, type, top, table);
    }
}

// std::dynamic_pointer_cast through CachedCast: the result shares ownership with `object`.
template <typename T, typename U>
std::shared_ptr<T> CachedPointerCast(const std::shared_ptr<U>& object) {
    if (T* cast = CachedCast<T>(object.get())) return std::shared_ptr<T>(object, cast);
    return nullptr;
}

}  // namespace engine
