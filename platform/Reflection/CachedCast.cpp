/*
 * Inserts entries by linear probing and doubles the table when it passes half full.
 */
#include "platform/Reflection/CachedCast.h"

#include <bit>
#include <utility>

namespace engine::detail {

void CastTable::Add(const CastEntry& entry) {
    Place(entry);
    // With 16 slots the ninth entry triggers growth to 32; the new shift of 59 changes home slots,
    // so old entries are placed again.
    if (2 * ++_used <= _entries.size()) return;
    std::vector<CastEntry> kept(2 * _entries.size());
    kept.swap(_entries);
    _mask = _entries.size() - 1;
    _shift = 64 - std::countr_zero(_entries.size());
    for (const CastEntry& old : kept)
        if (old.type) Place(old);
}

void CastTable::Place(const CastEntry& entry) {
    std::size_t slot = SlotOf(entry.type, entry.top);
    while (_entries[slot].type)
        slot = (slot + 1) & _mask;
    _entries[slot] = entry;
}

}  // namespace engine::detail
