#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "profile/Config/ResourceType.h"
#include "profile/Resources/LocalResourceItem.h"
#include "screens/UI/Common/ResourceItemViewList.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace MatchFlow {
class GameFlowController;
}  // namespace MatchFlow

namespace Screens {

// The congratulation screen "FTUECongratsScreen" after the first solo song, whose button starts the
// first match against bots.
class FTUECongratsScreen : public Keltonar::Vantrel::KViewBaseView {
public:
    // The view data of GoToScreen::FTUECongrats; the screen's labels show the title and description.
    struct Data {
        std::string Title = "Senior Idol";
        std::string Description =
            "These are your debut rewards. Let's start your first performance on stage!";
        std::vector<LocalResourceItem> Rewards = {LocalResourceItem(LiveContent::ResourceType::Coin, 200),
                                                  LocalResourceItem(LiveContent::ResourceType::Exp, 20)};
    };

    static constexpr const char* ViewId = "FTUECongratsScreen";

    // Scene data; each may be missing.
    engine::Ref<ResourceItemViewList> _rewardsList;
    engine::Ref<engine::ui::Button> _letsGoButton;
    std::shared_ptr<MatchFlow::GameFlowController> _gameFlowController;

    // The shown data; the defaults when the view data is missing or of another type.
    const std::shared_ptr<Data>& data() const { return _data; }

    engine::Task<> Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) override;
    void OnAfterShow() override;
    // Starts the first match against bots.
    void OnLetsGoClicked();

private:
    std::shared_ptr<Data> _data;
};

}  // namespace Screens
