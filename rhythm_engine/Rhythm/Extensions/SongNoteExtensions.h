#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math/Mathf.h"
#include "rhythm_engine/Rhythm/Core/SongData.h"

namespace Rhythm {

// Helpers over note lists. Missing notes in a list are skipped.
class SongNoteExtensions {
public:
    static constexpr float MIN_GAP = 0.005f;
    static constexpr float OVERLAP_TOLERANCE = 0.02f;

    SongNoteExtensions() = delete;

    // Rewrites each note's lane from its position i in the list: i + 1 for nLanes 0, otherwise
    // (i mod |nLanes|) + 1 (so 1 for -1).
    template <typename T>
    requires std::derived_from<T, SongData::Note>
    static void AdjustLanes(const std::vector<std::shared_ptr<T>>& notes, int32_t nLanes) {
        const int64_t modulus = nLanes < 0 ? -static_cast<int64_t>(nLanes) : nLanes;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            if (!notes[i]) continue;
            const int64_t position = static_cast<int64_t>(i);
            notes[i]->lane = static_cast<int32_t>((modulus == 0 ? position : position % modulus) + 1);
        }
    }

    // A copy of the note with its own control points, pointing back to it through sourceNote; nullptr for a
    // missing note. Metas are copied unless stripMetas, which empties them on the copy and its controls.
    template <typename T>
    requires std::derived_from<T, SongData::Note>
    static std::shared_ptr<T> CloneNote(const std::shared_ptr<T>& note, bool stripMetas) {
        if (!note) return nullptr;
        auto clone = std::make_shared<T>();
        clone->time = note->time;
        clone->type = note->type;
        clone->variant = note->variant;
        clone->lane = note->lane;
        clone->index = note->index;
        clone->position = note->position;
        clone->sourceNote = note;
        if (!stripMetas) clone->metas = note->metas;
        clone->controls.reserve(note->controls.size());
        for (const SongData::Control& source : note->controls) {
            SongData::Control& control = clone->controls.emplace_back();
            control.time = source.time;
            control.type = source.type;
            control.variant = source.variant;
            control.lane = source.lane;
            if (!stripMetas) control.metas = source.metas;
        }
        return clone;
    }

    // The notes, in order, that carry a meta with exactly this key.
    template <typename T>
    requires std::derived_from<T, SongData::Note>
    static std::vector<std::shared_ptr<T>> ExtractNotesWithMeta(const std::vector<std::shared_ptr<T>>& notes,
                                                                std::string_view metaKey) {
        std::vector<std::shared_ptr<T>> result;
        for (const std::shared_ptr<T>& note : notes) {
            if (!note) continue;
            const bool carries = std::any_of(note->metas.begin(), note->metas.end(),
                                             [&](const SongData::Meta& meta) { return meta.key == metaKey; });
            if (carries) result.push_back(note);
        }
        return result;
    }

    // The typical gap between notes: the mean of the most common whole-millisecond gap, ignoring chords
    // (gaps below MIN_GAP) and the shortest 2 % of the gaps; 0.5 when there is no gap to go by.
    template <typename T>
    requires std::derived_from<T, SongData::Note>
    static float GuessShortNoteDuration(const std::vector<std::shared_ptr<T>>& notes) {
        constexpr float kFallback = 0.5f;
        if (notes.size() < 2) return kFallback;
        std::vector<float> gaps;
        const SongData::Note* reference = nullptr;
        for (const std::shared_ptr<T>& note : notes) {
            if (!note) continue;
            if (!reference) {
                reference = note.get();
                continue;
            }
            const float gap = note->time - reference->time;
            if (!(gap >= MIN_GAP)) continue;
            gaps.push_back(gap);
            reference = note.get();
        }
        if (gaps.empty()) return kFallback;
        std::sort(gaps.begin(), gaps.end());
        const float threshold =
            gaps[static_cast<std::size_t>(std::floor(static_cast<double>(gaps.size()) * 0.02))];
        // Buckets in ascending order of their gaps, as (milliseconds, gaps in it).
        std::vector<std::pair<int32_t, std::vector<float>>> buckets;
        for (const float gap : gaps) {
            if (gap < threshold) continue;
            const int32_t milliseconds = engine::Mathf::RoundToInt(gap * 1000.0f);
            if (buckets.empty() || buckets.back().first != milliseconds)
                buckets.push_back({milliseconds, {}});
            buckets.back().second.push_back(gap);
        }
        const auto fullest =
            std::max_element(buckets.begin(), buckets.end(),
                             [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
        float sum = 0;
        for (const float gap : fullest->second)
            sum += gap;
        return sum / static_cast<float>(fullest->second.size());
    }
};

}  // namespace Rhythm
