#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

namespace Rhythm {
class RhythmContext;
}

namespace Match {

// A set of note indexes kept as marks by index: once it has seen a song's highest index, inserting and
// clearing allocate nothing, so per-hit bookkeeping stays off the allocator during play.
class NoteIndexSet {
public:
    // True when the index was not in the set yet.
    bool Insert(int32_t index) {
        if (index < 0) return _negatives.insert(index).second;
        const auto slot = static_cast<size_t>(index);
        if (slot >= _marks.size()) _marks.resize(std::max(slot + 1, _marks.size() * 2), false);
        if (_marks[slot]) return false;
        _marks[slot] = true;
        return true;
    }

    bool Contains(int32_t index) const {
        if (index < 0) return _negatives.contains(index);
        const auto slot = static_cast<size_t>(index);
        return slot < _marks.size() && _marks[slot];
    }

    // Keeps the storage for the next run.
    void Clear() {
        std::fill(_marks.begin(), _marks.end(), false);
        _negatives.clear();
    }
    // The same, with room made for the notes of the context's song, so that marking them allocates nothing.
    void Clear(const Rhythm::RhythmContext* context);

private:
    std::vector<bool> _marks;
    // Indexes below zero are not the chart's; they are rare enough to keep apart.
    std::set<int32_t> _negatives;
};

}  // namespace Match
