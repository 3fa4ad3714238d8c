/*
 * Runs a pair of clips on one audio source, with at most one sequence counted as current. Both
 * Play overloads end in PlayPair, which stores the clips and launches PlaySequence without waiting
 * for it. That coroutine spans many frames, so after each wait it compares _isPlaying and
 * _sequence with what it started from and gives up when either has moved on. Fades change the
 * volume alone, apart from the one in Stop, which also halts the source when it completes.
 */
#include "screens/Audio/BgmPlayer.h"

#include "platform/Async/Waits.h"
#include "platform/Log/Debug.h"
#include "platform/Tween/Tweens.h"
#include "platform/Util/Random.h"

namespace Screens {

void BgmPlayer::Awake() {
    // Taken once on waking: the fades and the loop use this copy, so _volume has to be set before
    // then and later writes to it have no effect.
    _targetVolume = _volume;
}

void BgmPlayer::OnDestroy() {
    CancelFade();
}

bool BgmPlayer::IsPlaying() const {
    // Turns false as soon as Stop is called, although the source can still be heard through the
    // fade-out.
    return _isPlaying && _audioSource && _audioSource->isPlaying();
}

void BgmPlayer::Play() {
    if (_bgmPairs.empty()) {
        engine::Debug::LogWarning("BgmPlayer: No BGM pairs configured!");
        return;
    }
    // Relies on the upper bound being exclusive: with three pairs the call is Range(0, 3) and the
    // index has to be 0, 1 or 2.
    PlayPair(
        _bgmPairs[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(_bgmPairs.size())))]);
}

void BgmPlayer::Play(int32_t pairIndex) {
    if (pairIndex < 0 || static_cast<size_t>(pairIndex) >= _bgmPairs.size()) {
        engine::Debug::LogWarningFormat("BgmPlayer: Invalid pair index {}!", pairIndex);
        return;
    }
    PlayPair(_bgmPairs[static_cast<size_t>(pairIndex)]);
}

void BgmPlayer::PlayPair(const BgmClipPair& pair) {
    // A new pair cuts the music at once, without a fade.
    if (_isPlaying) {
        CancelFade();
        if (_audioSource && _audioSource->isPlaying()) _audioSource->Stop();
    }
    _currentStartClip = pair.StartClip;
    _currentLoopClip = pair.LoopClip;
    // The raised number retires the older sequence: if number 4 is still waiting on its intro,
    // this one runs as 5 and 4 fails its next check.
    PlaySequence(++_sequence).Forget();
}

engine::Task<> BgmPlayer::PlaySequence(uint32_t sequence) {
    // Both clips are required; a pair with just an intro or just a loop plays nothing.
    if (!_audioSource || !_currentStartClip || !_currentLoopClip) co_return;
    const engine::Ref<BgmPlayer> self(this);
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    const auto current = [self, sequence] { return self && self->_isPlaying && self->_sequence == sequence; };

    _isPlaying = true;
    engine::AudioSource* source = _audioSource.get();
    source->setClip(_currentStartClip);
    source->setLoop(false);
    source->setVolume(0);
    source->Play();
    _fadeMotionHandle = StartFade(0, _targetVolume, _fadeInDuration);
    co_await engine::Tweens::AwaitCompletion(_fadeMotionHandle, token);
    if (!current()) co_return;

    // The wait also ends when the sequence is superseded or the source is gone, so the check after
    // it must tell those cases from an intro that finished.
    co_await engine::WaitUntil(
        [self, current] { return !current() || !self->_audioSource || !self->_audioSource->isPlaying(); },
        token);
    if (!current() || !_audioSource) co_return;
    // The loop starts at full music volume even when a fade-out silenced the intro.
    _audioSource->setClip(_currentLoopClip);
    _audioSource->setLoop(true);
    _audioSource->setVolume(_targetVolume);
    _audioSource->Play();
}

void BgmPlayer::Stop() {
    // Cleared ahead of the early return, so that a sequence waiting on the intro ends instead of
    // taking the silent source as its cue to start the loop.
    _isPlaying = false;
    if (!_audioSource || !_audioSource->isPlaying()) return;
    CancelFade();
    _fadeMotionHandle = StartFade(_audioSource->volume(), 0, _fadeOutDuration);
    _fadeMotionHandle->OnComplete([source = _audioSource] {
        if (source) source->Stop();
    });
}

engine::Task<> BgmPlayer::FadeOut(float duration) {
    // Zero is passed on as a real duration; with the default settings -1 becomes 0.5 seconds.
    return FadeTo(0, duration < 0 ? _fadeOutDuration : duration);
}

engine::Task<> BgmPlayer::FadeIn(float duration) {
    return FadeTo(_targetVolume, duration < 0 ? _fadeInDuration : duration);
}

engine::Task<> BgmPlayer::FadeTo(float volume, float duration) {
    CancelFade();
    if (!_audioSource || !_audioSource->isPlaying()) co_return;
    // Starts from the volume reached so far: music ducked halfway to 0.4 climbs from 0.4 without a
    // jump.
    _fadeMotionHandle = StartFade(_audioSource->volume(), volume, duration);
    co_await engine::Tweens::AwaitCompletion(_fadeMotionHandle, GetCancellationTokenOnDestroy());
}

void BgmPlayer::CancelFade() {
    if (!_fadeMotionHandle) return;
    _fadeMotionHandle->Kill();
    _fadeMotionHandle.reset();
}

std::shared_ptr<engine::Tween> BgmPlayer::StartFade(float from, float to, float duration) {
    auto tween = engine::Tweens::AudioVolume(_audioSource.get(), from, to, duration);
    tween->SetEase(engine::Ease::Linear).SetLink(this);
    return tween;
}

}  // namespace Screens
