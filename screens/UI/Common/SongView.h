#pragma once

#include <memory>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Events/Event.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/Text.h"
#include "platform/UI/VisualState.h"
#include "profile/Config/Song.h"
#include "screens/UI/Common/ResourceItemViewList.h"
#include "screens/UI/Common/SpriteRequest.h"

namespace Screens {

// One song row: title, artist, cover, best score, the price of a locked song, and buttons to select,
// preview and unlock it. A view-only row just shows a song.
//
// States: _vs 0 unlocked, 1 locked (shows the price); _vsDifficulty the song's difficulty; _vsSelected 0
// not selected, 1 selected.
class SongView : public engine::Behaviour {
public:
    static constexpr float PreviewLoadingSeconds = 2.0f;

    // Scene settings; all but the labels are optional.
    bool ViewOnly = false;
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Text> _bestScore;
    engine::Ref<engine::ui::Image> _coverImage;
    engine::Ref<engine::ui::Text> _artist;
    engine::Ref<engine::ui::Button> _previewButton;
    engine::Ref<engine::ui::Button> _selectButton;
    engine::Ref<engine::ui::Button> _unlockButton;
    engine::Ref<ResourceItemViewList> _unlockCost;
    // Shown while this row's song previews.
    engine::Ref<engine::GameObject> _previewGlow;
    // A filled image that empties while the preview loads.
    engine::Ref<engine::ui::Image> _previewLoadingProgress;
    engine::Ref<engine::GameObject> _previewSpectrum;
    engine::Ref<engine::ui::VisualState> _vs;
    engine::Ref<engine::ui::VisualState> _vsDifficulty;
    engine::Ref<engine::ui::VisualState> _vsSelected;

    engine::Event<SongView*> OnSelected;
    // The row's song.
    std::shared_ptr<const LiveContent::Song> Song;

    void Setup(const std::shared_ptr<const LiveContent::Song>& song);
    bool IsSelected() const { return _isSelected; }
    // Switches the selected state only when the value changes.
    void SetIsSelected(bool selected);

    void OnSelectButtonClicked();
    // Starts this row's preview, or goes back to the selection's preview when it plays already.
    engine::Task<> TogglePreview();
    // Offers the song for its price, or tells why it cannot be bought.
    void OnUnlockButtonClicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSongPreviewStart(const std::shared_ptr<const LiveContent::Song>& song);
    void OnSongPreviewStop();
    void ShowPreviewing(bool previewing);
    bool IsPreviewing() const { return _previewGlow && _previewGlow->activeSelf(); }

    bool _isSelected = false;
    SpriteRequest _coverRequest;
};

}  // namespace Screens
