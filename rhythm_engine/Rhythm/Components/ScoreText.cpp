/*
 * Stops the animation before playing it, so a score change arriving mid-run restarts it.
 */
#include "rhythm_engine/Rhythm/Components/ScoreText.h"

namespace Rhythm {

void ScoreText::UpdateView(int32_t /*score*/) {
    engine::Animation* animation = _myAnimation.get();
    if (!animation) return;
    animation->Stop();
    animation->Play();
}

}  // namespace Rhythm
