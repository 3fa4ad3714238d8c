#include "rhythm_engine/Rhythm/Components/ScoreText.h"

void ScoreText::UpdateView(int32_t /*score*/) {
    engine::Animation* animation = _myAnimation.get();
    if (!animation) return;
    animation->Stop();
    animation->Play();
}
