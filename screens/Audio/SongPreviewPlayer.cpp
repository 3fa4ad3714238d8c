/*
 * Moves a preview through the phases Idle, Starting, Playing and Stopping on a source of its own.
 * Play downloads both clips first and only then looks at the phase: from Idle it starts at once,
 * otherwise StopThen fades the old preview out and calls Play again. Since several calls can be
 * suspended together, _phase is what decides which one carries on: each step sets it before
 * waiting and quits if it finds another value afterwards. Stop is the path that hands the sound
 * back to the menu music.
 */
#include "screens/Audio/SongPreviewPlayer.h"

#include "match_flow/Gameplay/GameDownloadHelper.h"
#include "platform/Async/Waits.h"
#include "platform/Tween/Tweens.h"
#include "profile/Config/BalancyDataBinding.h"
#include "view_framework/UI/ToastNotifications/ToastNotification.h"

namespace Screens {

using MatchFlow::GameDownloadHelper;

// The steps below run across frames; each holds a handle to the component and ends at its next check once
// the component is gone, without touching the source again.

void SongPreviewPlayer::Awake() {
    _instance = this;
}

void SongPreviewPlayer::OnDestroy() {
    // A newer player may already have registered itself in Awake; the one being destroyed must not
    // clear that entry.
    if (_instance.get() == this) _instance = nullptr;
    CancelVolumeMotion();
}

engine::Task<> SongPreviewPlayer::Play(Song song) {
    // Compares record pointers, not ids, so another object for the same song counts as a different
    // song.
    if (!song || song == _currentSong) co_return;
    const engine::Ref<SongPreviewPlayer> self(this);
    auto start = co_await DownloadOrFullAudio(song->PreviewStartLink, song->AudioLink);
    if (!self) co_return;
    if (!start) {
        Keltonar::Vantrel::ToastNotification::Show("Failed to download song preview start", 1);
        co_return;
    }
    // Both clips are fetched before anything sounds, so a failed download leaves a running preview
    // untouched.
    auto loop = co_await DownloadOrFullAudio(song->PreviewLoopLink, song->AudioLink);
    if (!self) co_return;
    if (!loop) {
        Keltonar::Vantrel::ToastNotification::Show("Failed to download song preview loop", 1);
        co_return;
    }
    // Read only now: a call that downloaded meanwhile may have started a preview.
    if (_phase == Phase::Idle) {
        co_await StartFromIdle(std::move(song), std::move(start), std::move(loop));
        co_return;
    }
    // The next call finds the clips in the loader's cache and, the player being idle by then, starts.
    co_await StopThen([self, song] { return self ? self->Play(song) : engine::Task<>::CompletedTask(); });
}

engine::Task<> SongPreviewPlayer::StartFromIdle(Song song, std::shared_ptr<engine::AudioClip> start,
                                                std::shared_ptr<engine::AudioClip> loop) {
    if (!_previewAudioSource) co_return;
    const engine::Ref<SongPreviewPlayer> self(this);
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    // Handlers run before _currentSong and _phase change, so they should take the song from the
    // argument rather than from CurrentSong.
    OnSongPreviewStart(song);
    _currentSong = song;
    if (_bgmPlayer) {
        _bgmPlayer->CancelFade();
        // Not awaited, so the two fades overlap: the music sinks in 0.3 seconds while the preview
        // rises over 1 second.
        _bgmPlayer->FadeOut(DuckSeconds).Forget();
    }
    engine::AudioSource* source = _previewAudioSource.get();
    source->setClip(std::move(start));
    source->setLoop(false);
    source->setVolume(0);
    source->Play();
    _phase = Phase::Starting;
    co_await engine::Tweens::AwaitCompletion(StartVolumeMotion(0, 1, FadeInSeconds), token);
    // A Stop or another Play during the fade-in has set a different phase; going on would put the
    // loop clip on a source that is being faded out.
    if (!self || _phase != Phase::Starting) co_return;

    // The start clip plays to its end, however short, before the loop takes over.
    co_await engine::WaitUntil(
        [self] {
            return !self || self->_phase != Phase::Starting || !self->_previewAudioSource ||
                   !self->_previewAudioSource->isPlaying();
        },
        token);
    if (!self || _phase != Phase::Starting || !_previewAudioSource) co_return;
    // Read again because the source may have been destroyed during the waits.
    source = _previewAudioSource.get();
    source->setClip(std::move(loop));
    source->setLoop(true);
    source->setVolume(1);
    source->Play();
    _phase = Phase::Playing;
}

engine::Task<> SongPreviewPlayer::StopThen(Action action) {
    // Cleared before the fade, so that asking for the same song again passes the equality test in
    // Play.
    _currentSong = nullptr;
    _phase = Phase::Stopping;
    CancelVolumeMotion();
    const engine::Ref<SongPreviewPlayer> self(this);
    engine::AudioSource* source = _previewAudioSource.get();
    // A silent source is stopped directly. An audible one takes the full 0.5 seconds whatever its
    // level, so a preview caught at volume 0.4 falls from 0.4 to 0 in that time.
    if (source && source->isPlaying() && source->volume() > 0) {
        const auto motion = StartVolumeMotion(source->volume(), 0, FadeOutSeconds);
        motion->OnComplete([fading = _previewAudioSource] {
            if (fading) fading->Stop();
        });
        co_await engine::Tweens::AwaitCompletion(motion, GetCancellationTokenOnDestroy());
    } else if (source) {
        source->Stop();
    }
    // Another call took over meanwhile: it goes on, this one ends.
    if (!self || _phase != Phase::Stopping) co_return;
    // Idle has to be set before the action runs: when the action is Play, it would otherwise find
    // Stopping and go through StopThen again.
    _phase = Phase::Idle;
    if (action) co_await action();
}

engine::Task<> SongPreviewPlayer::Stop() {
    if (!IsPlaying()) co_return;
    const engine::Ref<SongPreviewPlayer> self(this);
    // Replacing one preview by another goes through StopThen alone, so this event is not raised
    // and the music stays ducked between the two.
    OnSongPreviewStop();
    co_await StopThen(nullptr);
    if (!self || !_bgmPlayer) co_return;
    _bgmPlayer->CancelFade();
    _bgmPlayer->FadeIn(RestoreSeconds).Forget();
}

engine::Task<> SongPreviewPlayer::PlayAsPreview(Song song) {
    co_await Play(std::move(song));
}

engine::Task<> SongPreviewPlayer::StopAsPreview() {
    co_await PlayFromSelection();
}

engine::Task<> SongPreviewPlayer::PlayFromSelection() {
    // Without a flow controller a default-constructed selection stands in.
    const auto selection = _gameFlowController ? _gameFlowController->SelectionOrDefault()
                                               : MatchFlow::GameFlowController::SongSelection();
    Song song = selection.IsRandom ? nullptr : BalancyDataBinding::GetSong(selection.SongId);
    if (!song) {
        co_await Stop();
        co_return;
    }
    co_await Play(std::move(song));
}

// The links are taken by value because the coroutine still needs the second one after its first
// wait, when a caller's string could be gone.
engine::Task<std::shared_ptr<engine::AudioClip>> SongPreviewPlayer::DownloadOrFullAudio(
    std::string link, std::string audioLink) {
    if (auto clip = co_await GameDownloadHelper::DownloadAudioClip(std::move(link), false)) co_return clip;
    co_return co_await GameDownloadHelper::DownloadAudioClip(std::move(audioLink), false);
}

std::shared_ptr<engine::Tween> SongPreviewPlayer::StartVolumeMotion(float from, float to, float duration) {
    // At most one tween may write the preview's volume; a leftover fade-in would fight the
    // fade-out. Both callers have checked the source before they get here.
    CancelVolumeMotion();
    _volumeMotionHandle = engine::Tweens::AudioVolume(_previewAudioSource.get(), from, to, duration);
    _volumeMotionHandle->SetEase(engine::Ease::Linear).SetLink(this);
    return _volumeMotionHandle;
}

void SongPreviewPlayer::CancelVolumeMotion() {
    if (!_volumeMotionHandle) return;
    _volumeMotionHandle->Kill();
    _volumeMotionHandle.reset();
}

}  // namespace Screens
