#pragma once

#include <functional>
#include <memory>

#include "match_flow/Gameplay/GameFlowController.h"
#include "platform/Async/Task.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Events/Event.h"
#include "platform/Tween/Tween.h"
#include "profile/Config/Song.h"
#include "screens/Audio/BgmPlayer.h"

namespace Screens {

// Plays song previews in the menus on its own source: a start clip once, then a loop clip until stopped,
// both downloaded on demand and falling back to the song's full audio. The menu music is ducked while a
// preview plays and brought back when it stops. One per menu scene.
class SongPreviewPlayer : public engine::Behaviour {
public:
    using Song = std::shared_ptr<const LiveContent::Song>;
    using Action = std::function<engine::Task<>()>;

    enum class Phase { Idle = 0, Starting = 1, Playing = 2, Stopping = 3 };

    static constexpr float FadeInSeconds = 1.0f;
    static constexpr float FadeOutSeconds = 0.5f;
    static constexpr float DuckSeconds = 0.3f;
    static constexpr float RestoreSeconds = 0.8f;

    // Scene settings.
    engine::Ref<engine::AudioSource> _previewAudioSource;
    std::shared_ptr<MatchFlow::GameFlowController> _gameFlowController;
    // The music to duck; optional.
    engine::Ref<BgmPlayer> _bgmPlayer;

    // Raised with the song when its preview starts playing, and when a preview is stopped.
    engine::Event<const Song&> OnSongPreviewStart;
    engine::Event<> OnSongPreviewStop;

    static SongPreviewPlayer* Instance() { return _instance.get(); }

    // Starting or playing; not while fading out.
    bool IsPlaying() const { return _phase == Phase::Starting || _phase == Phase::Playing; }
    Phase phase() const { return _phase; }
    const Song& CurrentSong() const { return _currentSong; }

    // Previews the song: nothing for the record already previewing; another preview fades out first.
    engine::Task<> Play(Song song);
    // Fades the preview out, then the menu music in; nothing unless a preview starts or plays.
    engine::Task<> Stop();
    // Fades the preview out and stops it, then runs the action, unless another call took over meanwhile.
    engine::Task<> StopThen(Action action);
    // A row's preview button.
    engine::Task<> PlayAsPreview(Song song);
    // A row's preview button while its preview plays: back to the preview of the current selection.
    engine::Task<> StopAsPreview();
    // Previews the song of the current selection; a random selection stops the preview.
    engine::Task<> PlayFromSelection();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The clip behind the link, else the song's full audio; none when both fail.
    static engine::Task<std::shared_ptr<engine::AudioClip>> DownloadOrFullAudio(std::string link,
                                                                                std::string audioLink);
    engine::Task<> StartFromIdle(Song song, std::shared_ptr<engine::AudioClip> start,
                                 std::shared_ptr<engine::AudioClip> loop);
    // A linear volume tween bound to this component, kept as the running one.
    std::shared_ptr<engine::Tween> StartVolumeMotion(float from, float to, float duration);
    void CancelVolumeMotion();

    static inline engine::Ref<SongPreviewPlayer> _instance;

    Phase _phase = Phase::Idle;
    std::shared_ptr<engine::Tween> _volumeMotionHandle;
    Song _currentSong;
};

}  // namespace Screens
