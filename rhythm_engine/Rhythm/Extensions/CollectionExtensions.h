#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/Util/Random.h"

namespace Rhythm {

// Time look-ups over sorted note lists, and a random pick.
class CollectionExtensions {
public:
    template <typename T>
    struct NoteRange {
        std::shared_ptr<T> previous;
        std::shared_ptr<T> next;
        float time;
        bool fromCache;
    };

    CollectionExtensions() = delete;

    // (0, first time) at or before the first note, (last index, last time) at or after the last note,
    // otherwise (k - 1, time) for the first note k at or after time. Throws std::invalid_argument for an
    // empty list.
    template <typename T>
    static std::pair<int32_t, float> IndexAtOrBeforeTime(const std::vector<std::shared_ptr<T>>& notes,
                                                         float time) {
        if (notes.empty()) throw std::invalid_argument("IndexAtOrBeforeTime needs at least one note");
        const float first = notes.front()->time;
        const float last = notes.back()->time;
        if (time <= first) return {0, first};
        if (time >= last) return {static_cast<int32_t>(notes.size() - 1), last};
        const auto at =
            std::partition_point(notes.begin() + 1, notes.end(),
                                 [time](const std::shared_ptr<T>& note) { return note->time < time; });
        return {static_cast<int32_t>(at - notes.begin()) - 1, time};
    }

    // The notes around time, trying the cached index first; a cache of -1 means none. A look-up that misses
    // the cache stores its index there. Throws std::invalid_argument for an empty list.
    template <typename T>
    static NoteRange<T> GetNoteRange(const std::vector<std::shared_ptr<T>>& notes, int32_t& cacheIndex,
                                     float time) {
        if (notes.empty()) throw std::invalid_argument("GetNoteRange needs at least one note");
        const auto count = static_cast<int32_t>(notes.size());
        if (cacheIndex >= 0 && cacheIndex < count) {
            const std::shared_ptr<T>& cached = notes[static_cast<std::size_t>(cacheIndex)];
            if (cacheIndex == count - 1) {
                if (time >= cached->time) return {cached, cached, cached->time, true};
            } else {
                const std::shared_ptr<T>& following = notes[static_cast<std::size_t>(cacheIndex) + 1];
                if (cached->time <= time && time <= following->time) return {cached, following, time, true};
            }
        }
        const auto [index, at] = IndexAtOrBeforeTime(notes, time);
        cacheIndex = index;
        const auto position = static_cast<std::size_t>(index);
        const std::shared_ptr<T>& next = index == count - 1 ? notes[position] : notes[position + 1];
        return {notes[position], next, at, false};
    }

    // A uniformly chosen element; the element type's default for an empty list.
    template <typename T>
    static T RandomPick(const std::vector<T>& list) {
        if (list.empty()) return T{};
        if (list.size() == 1) return list.front();
        return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int32_t>(list.size())))];
    }
};

}  // namespace Rhythm
