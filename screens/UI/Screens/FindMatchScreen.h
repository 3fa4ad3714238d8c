#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "match_flow/Gameplay/GameParams.h"
#include "platform/Async/CancellationTokenSource.h"
#include "platform/Async/Task.h"
#include "platform/Audio/AudioClip.h"
#include "platform/Audio/AudioSource.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/Tween/Tween.h"
#include "platform/UI/Button.h"
#include "platform/UI/Text.h"
#include "screens/UI/Common/SongCard.h"
#include "screens/UI/Toolbar/UserBar.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace MatchFlow {
class GameFlowController;
}  // namespace MatchFlow

namespace Screens {

// The find-match screen "FindMatchScreen": the simulated matchmaking of a match against two bots. The
// player and the song card show at once, each bot after a random wait, then the match goes back to the flow.
// A "matching" text cycles and the lobby music plays meanwhile; cancelling is offered only once the first
// match against bots (tutorial topic 9003) is done.
class FindMatchScreen : public Keltonar::Vantrel::KViewBaseView {
public:
    // The view data of GoToScreen::FindMatch.
    struct Data {
        std::shared_ptr<MatchFlow::GameParams> GameParams;
    };

    static constexpr const char* ViewId = "FindMatchScreen";
    static constexpr float MinBotWait = 1;
    static constexpr float MaxBotWait = 3;
    static constexpr float FinalWait = 2;
    static constexpr float TextStepSeconds = 0.5f;
    static constexpr std::array<const char*, 4> MatchingTexts{"matching", "matching.", "matching..",
                                                              "matching..."};

    // The screen while it exists.
    static FindMatchScreen* Instance() { return _instance.get(); }

    // Scene data.
    engine::Ref<SongCard> _songCard;
    engine::Ref<engine::ui::Button> _cancelButton;
    engine::Ref<engine::GameObject> _bottomBar;
    std::vector<engine::Ref<UserBar>> _userBars;
    std::vector<engine::Ref<engine::Transform>> _vfxLoading;
    std::vector<engine::Ref<engine::ui::Text>> _textMatchmaking;
    std::shared_ptr<MatchFlow::GameFlowController> _gameFlowController;
    engine::Ref<engine::AudioSource> _audioSourceBgm;
    std::shared_ptr<engine::AudioClip> _audioClipBgmStart;
    std::shared_ptr<engine::AudioClip> _audioClipBgmLoop;

    // None when the screen was shown without a FindMatchScreen::Data.
    const std::shared_ptr<Data>& data() const { return _data; }

    engine::Task<> Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) override;
    void OnAfterShow() override;
    void OnBeforeHide() override;

    // Reveals the bots, then hands the match to the flow; ends as cancelled when the player cancels.
    engine::Task<void> WaitAndStartGame();
    void OnCancelButtonClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<void> RevealBot(size_t slot, engine::CancellationToken token);
    engine::Task<void> AnimateMatchingText(engine::CancellationToken token);
    engine::Task<void> PlayLobbyMusic();
    void StopTextAnimation();
    void FadeOutMusic();
    void LogFoundAll() const;

    static inline engine::Ref<FindMatchScreen> _instance;

    std::shared_ptr<Data> _data;
    std::shared_ptr<engine::CancellationTokenSource> _cts;
    std::shared_ptr<engine::CancellationTokenSource> _matchmakingTextAnimationCts;
    std::shared_ptr<engine::Tween> _bgmFadeMotionHandle;
};

}  // namespace Screens
