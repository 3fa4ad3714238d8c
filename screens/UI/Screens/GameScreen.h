#pragma once

#include <memory>
#include <string>

#include "game_settings/Gameplay/GameConfig.h"
#include "platform/Audio/AudioClip.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace Rhythm {
class RhythmContext;
}  // namespace Rhythm

namespace Screens {

// The full screen "GameScreen" shown while a match is played. The gameplay scene draws the match; this
// screen starts the rhythm context as it is about to show.
class GameScreen : public Keltonar::Vantrel::KViewBaseView {
public:
    // The view data of GoToScreen::Game, built by the match flow.
    struct Data {
        // The song's title.
        std::string SongName;
        std::shared_ptr<engine::AudioClip> SongAudio;
        // The chart document.
        std::string SongJson;
        // The match's presentation switches.
        GameSettings::GameConfig GameConfig;
    };

    static constexpr const char* ViewId = "GameScreen";

    // The gameplay scene's rhythm context (scene data).
    std::shared_ptr<Rhythm::RhythmContext> _gameContext;

    // None when the screen was shown without a GameScreen::Data.
    const std::shared_ptr<Data>& data() const { return _data; }

    engine::Task<> Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) override;
    void OnBeforeShow() override;

private:
    std::shared_ptr<Data> _data;
};

}  // namespace Screens
