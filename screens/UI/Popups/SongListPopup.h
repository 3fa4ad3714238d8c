#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "match_flow/Gameplay/GameFlowController.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "profile/Sorvane/UI/TabControl.h"
#include "screens/UI/Common/RandomSongView.h"
#include "screens/UI/Common/SongView.h"
#include "screens/UI/Common/SongViewList.h"
#include "view_framework/EventBus/KEventArgs.h"
#include "view_framework/UI/KView/KViewBaseView.h"

namespace Screens {

// The song list popup "SongListPopup", where the player chooses what the play button starts: a random song
// of one difficulty or of any (tab 0, "shuffle") or one song of the list (tab 1, "list"), which its row also
// previews and unlocks. The popup closes after every choice.
class SongListPopup : public Keltonar::Vantrel::KViewBaseView {
public:
    // The view data of ShowPopup::SongList.
    struct Data {
        // Called when the choice changed; may be empty.
        std::function<void()> OnSelectionChanged;
    };

    static constexpr const char* ViewId = "SongListPopup";
    static constexpr const char* TutorialMessage = "You can shuffle songs or choose any song in the list";

    // Scene settings.
    std::vector<engine::Ref<RandomSongView>> _randomSongViews;
    engine::Ref<SongViewList> _songViewList;
    engine::Ref<engine::ui::Button> _backButton;
    std::shared_ptr<MatchFlow::GameFlowController> _gameFlowController;
    // Optional.
    engine::Ref<Sorvane::UI::TabControl> _tabControl;
    // Optional: the current choice at the top, a song or a random choice.
    engine::Ref<SongView> _currentSongView;
    engine::Ref<RandomSongView> _currentRandomSongView;

    bool HasCurrentViews() const { return _currentSongView && _currentRandomSongView; }
    const std::shared_ptr<Data>& data() const { return _data; }
    RandomSongView* selectedRandomSongView() const { return _selectedRandomSongView.get(); }
    SongView* selectedSongView() const { return _selectedSongView.get(); }

    engine::Task<> Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;

    void OnRandomSongSelected(RandomSongView* view);
    void OnSongSelected(SongView* row);
    void OnTabSwitched(int32_t index);
    void OnBackButtonClicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    MatchFlow::GameFlowController::SongSelection Selection() const;
    void SetSelection(MatchFlow::GameFlowController::SongSelection selection);
    void ClearSelectionMarks();
    void MarkSelection(const MatchFlow::GameFlowController::SongSelection& selection);
    // Tells the caller, closes and lets the preview follow the new choice.
    void FinishChoice();
    void OnShowShop(Keltonar::Vantrel::KEventArgs& args);

    std::shared_ptr<Data> _data;
    engine::Ref<RandomSongView> _selectedRandomSongView;
    engine::Ref<SongView> _selectedSongView;
};

}  // namespace Screens
