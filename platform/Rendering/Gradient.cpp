/*
 * Keeps colour and alpha keys in two fixed arrays and blends between neighbouring keys. SetKeys
 * cleans and sorts both lists through CopySorted, and Evaluate depends on that order for its
 * binary search. The two lists are searched separately, so their key times need not match.
 */
#include "platform/Rendering/Gradient.h"

#include <algorithm>
#include <cmath>

#include "platform/Log/Debug.h"

namespace engine {
namespace {

// NaN is tested first because std::clamp would pass it through, and its comparisons would upset
// the sort and the search.
float ClampTime(float time) {
    return std::isnan(time) ? 0.0f : std::clamp(time, 0.0f, 1.0f);
}

// The caller must have checked that the keys fit the storage. Slots past the new count keep old
// keys, which the returned count hides.
template <typename Key, typename Storage>
std::size_t CopySorted(std::span<const Key> keys, Storage& storage) {
    std::copy(keys.begin(), keys.end(), storage.begin());
    const auto end = storage.begin() + static_cast<std::ptrdiff_t>(keys.size());
    for (auto it = storage.begin(); it != end; ++it)
        it->time = ClampTime(it->time);
    // Insertion sort: stable, and unlike std::stable_sort it takes no buffer (lines set keys every frame).
    for (auto it = storage.begin(); it != end; ++it) {
        const Key key = *it;
        auto hole = it;
        // The strict comparison stops at equal times, which keeps their order.
        for (; hole != storage.begin() && key.time < (hole - 1)->time; --hole)
            *hole = *(hole - 1);
        *hole = key;
    }
    return keys.size();
}

// Blends the value read by `value` between the keys around time (never NaN here).
template <typename Key, typename Value, typename Read>
Value Blend(std::span<const Key> keys, float time, Value fallback, Read value) {
    if (keys.empty()) return fallback;
    if (time < keys.front().time) return value(keys.front());
    // Past this check some key is later than time, so the search below finds neither the first key
    // nor the end.
    if (time >= keys.back().time) return value(keys.back());
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const Key& before = *(next - 1);
    // The divisor is above zero because next is strictly later than time. Keys at 0.2 and 0.6 read
    // at 0.3 give 0.25.
    const float t = (time - before.time) / (next->time - before.time);
    return value(before) + (value(*next) - value(before)) * t;
}

}  // namespace

Gradient::Gradient() {
    const GradientColorKey colours[] = {{{1, 1, 1, 1}, 0}, {{1, 1, 1, 1}, 1}};
    const GradientAlphaKey alphas[] = {{1, 0}, {1, 1}};
    SetKeys(colours, alphas);
}

bool Gradient::SetKeys(std::span<const GradientColorKey> colorKeys,
                       std::span<const GradientAlphaKey> alphaKeys) {
    // Both sizes are checked before either list is written, so a refusal never leaves half an
    // update.
    if (colorKeys.size() > MaxKeys || alphaKeys.size() > MaxKeys) {
        Debug::LogErrorFormat("[Gradient] at most {} colour and {} alpha keys, not {} and {}: keys unchanged",
                              MaxKeys, MaxKeys, colorKeys.size(), alphaKeys.size());
        return false;
    }
    _colorCount = CopySorted(colorKeys, _colorKeys);
    _alphaCount = CopySorted(alphaKeys, _alphaKeys);
    return true;
}

Color Gradient::Evaluate(float time) const {
    const float t = ClampTime(time);
    const Vector3 rgb = Blend(colorKeys(), t, Vector3(1, 1, 1),
                              [](const GradientColorKey& key) { return Vector3(key.color); });
    const float alpha = Blend(alphaKeys(), t, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; });
    return {rgb, alpha};
}

}  // namespace engine
