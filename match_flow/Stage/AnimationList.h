#pragma once

#include <cstdint>
#include <vector>

#include "match/Records/DanceConfig.h"

namespace MatchFlow {

// A dancer's own copy of one list of dances and the position it is at; every position is taken modulo the
// list's length.
class AnimationList {
public:
    using DanceAnimation = Match::DanceConfig::DanceAnimation;

    std::vector<DanceAnimation> Animations;
    int32_t _currentIndex = 0;

    bool empty() const { return Animations.empty(); }
    // The dance at the current position; none for an empty list.
    const DanceAnimation* CurrentAnim() const;
    // The dance at the current position, then moves on by one (dances used in turn).
    const DanceAnimation* GetCurrentAnimAndPrepareNext();
    // A dance of that style (else of a lower one, else any) at animIndex among them; the position follows it
    // so that CurrentAnim resumes the same dance later.
    const DanceAnimation* GetAnim(int32_t danceStyle, int32_t animIndex);

private:
    std::vector<int32_t> _candidates;
};

}  // namespace MatchFlow
