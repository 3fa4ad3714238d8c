/*
 * Chooses which dance of a list to play, either in turn or by style, and keeps an index that later
 * calls start from. The returned pointers point into Animations, so changing that vector can leave
 * them dangling.
 */
#include "match_flow/Stage/AnimationList.h"

namespace MatchFlow {
namespace {

// A non-negative position modulo count (count > 0).
int32_t Wrap(int32_t index, int32_t count) {
    // C++ remainders keep the dividend's sign, so -1 % 3 is -1 and becomes 2.
    const int32_t r = index % count;
    return r < 0 ? r + count : r;
}

}  // namespace

const AnimationList::DanceAnimation* AnimationList::CurrentAnim() const {
    if (empty()) return nullptr;
    return &Animations[Wrap(_currentIndex, static_cast<int32_t>(Animations.size()))];
}

const AnimationList::DanceAnimation* AnimationList::GetCurrentAnimAndPrepareNext() {
    const DanceAnimation* current = CurrentAnim();
    if (current) _currentIndex = Wrap(_currentIndex + 1, static_cast<int32_t>(Animations.size()));
    return current;
}

const AnimationList::DanceAnimation* AnimationList::GetAnim(int32_t danceStyle, int32_t animIndex) {
    // Kept between calls so that a dance change allocates nothing once the list has been searched.
    std::vector<int32_t>& candidates = _candidates;
    candidates.clear();
    auto collect = [&](auto&& matches) {
        for (int32_t i = 0; i < static_cast<int32_t>(Animations.size()); ++i) {
            if (matches(Animations[i])) candidates.push_back(i);
        }
    };
    collect([&](const DanceAnimation& a) { return a.Type == danceStyle; });
    if (candidates.empty()) collect([&](const DanceAnimation& a) { return a.Type <= danceStyle; });
    if (candidates.empty()) collect([](const DanceAnimation&) { return true; });
    if (candidates.empty()) return nullptr;
    if (candidates.size() == 1) return &Animations[candidates.front()];
    // animIndex counts among the candidates, not the whole list: with candidates at 1 and 4, an
    // animIndex of 3 wraps to 1 and gives position 4.
    const int32_t position = candidates[Wrap(animIndex, static_cast<int32_t>(candidates.size()))];
    _currentIndex = position;
    return &Animations[position];
}

}  // namespace MatchFlow
