#pragma once

#include <functional>
#include <memory>

#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "profile/Config/Song.h"
#include "screens/UI/Common/ResourceItemViewList.h"
#include "screens/UI/Common/SongView.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace Screens {

// The popup "SongUnlockPopup" that offers a song for its price; its button buys it.
class SongUnlockPopup : public Keltonar::Vantrel::KViewBaseView {
public:
    // The view data of ShowPopup::SongUnlock.
    struct Data {
        std::shared_ptr<const LiveContent::Song> Song;
        // Called after the song was bought; may be empty.
        std::function<void()> OnUnlock;
    };

    static constexpr const char* ViewId = "SongUnlockPopup";

    // Scene settings.
    engine::Ref<SongView> _songView;
    engine::Ref<ResourceItemViewList> _unlockCost;
    engine::Ref<engine::ui::Button> _unlockButton;

    const std::shared_ptr<Data>& data() const { return _data; }

    engine::Task<> Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) override;
    // Buys the song when it still can be bought, then tells the caller and closes; else nothing.
    void OnUnlockButtonClicked();

protected:
    void Awake() override;

private:
    std::shared_ptr<Data> _data;
};

}  // namespace Screens
