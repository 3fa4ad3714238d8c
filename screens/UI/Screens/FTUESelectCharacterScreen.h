#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/Ref.h"
#include "platform/Rendering/Sprite.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"
#include "profile/Config/Dancer.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace MatchFlow {
class GameFlowController;
}  // namespace MatchFlow

namespace Screens {

class BgmPlayer;
class DancerView;

// The very first screen of a new player, "FTUESelectCharacterScreen": pick a starting dancer, shown in
// the character chamber, then play the solo tutorial song.
class FTUESelectCharacterScreen : public Keltonar::Vantrel::KViewBaseView {
public:
    // The view data of GoToScreen::FTUESelectCharacter: the dancers offered, in order.
    struct Data {
        std::vector<std::shared_ptr<const LiveContent::Dancer>> Dancers;
    };

    static constexpr const char* ViewId = "FTUESelectCharacterScreen";

    // Scene data: one cell per offered dancer (the data must offer at least as many); the rest optional.
    std::vector<engine::Ref<DancerView>> _dancerViews;
    engine::Ref<engine::ui::Text> _dancerName;
    engine::Ref<engine::ui::Image> _rarityBadgeImage;
    // Indexed by the dancer's rarity - 1.
    std::vector<std::shared_ptr<engine::Sprite>> _rarityBadgeSpritesByRarity;
    engine::Ref<engine::ui::Button> _playButton;
    std::shared_ptr<MatchFlow::GameFlowController> _gameFlowController;
    engine::Ref<BgmPlayer> _bgmPlayer;

    // Null until set up with this screen's data.
    const std::shared_ptr<Data>& data() const { return _data; }

    engine::Task<> Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    // Equips the cell's dancer and shows it.
    void OnDancerSelected(DancerView* cell);
    // Starts the solo tutorial song.
    void PlayGame();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The offered dancer that is equipped, else the first one.
    std::shared_ptr<const LiveContent::Dancer> ShownDancer() const;
    void ShowDancerInfo(const LiveContent::Dancer& dancer);
    void MarkCells(const std::string& dancerId);

    std::shared_ptr<Data> _data;
    bool _playBound = false;
};

}  // namespace Screens
