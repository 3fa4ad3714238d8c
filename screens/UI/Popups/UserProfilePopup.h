#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Core/Ref.h"
#include "platform/Core/Transform.h"
#include "platform/UI/Button.h"
#include "platform/UI/Image.h"
#include "platform/UI/ScrollRect.h"
#include "platform/UI/Text.h"
#include "profile/AssetHubs/AvatarHub.h"
#include "profile/AssetHubs/FrameHub.h"
#include "profile/Profile/Progression/ProgressionSection.h"
#include "screens/UI/Common/SpriteRequest.h"
#include "screens/UI/Popups/UserProfileGridItem.h"
#include "toolkit/FigmaImage/FigmaImage.h"
#include "view_framework/UI/KView/KViewBaseView.h"

class Profile;

namespace Screens {

// The stacked popup "UserProfilePopup": the player's name, avatar and frame, and grids of every avatar and
// frame of the live content, the equipped one first, then the unlocked ones, from which an unlocked one is
// selected and equipped. Its rename button leads to the rename popup while a free rename is left.
class UserProfilePopup : public Keltonar::Vantrel::KViewBaseView {
public:
    struct Data {
        bool AutoShowRename = false;
        // The analytics source of the visit: "force" when the rename tutorial opened it.
        std::string TypeOpen = "explore";
    };

    // One grid: its cells, pooled across showings, and its equip button and equipped mark.
    struct ItemGrid {
        // Builds one cell (a UserProfileAvatarItem or UserProfileFrameItem).
        engine::Prefab itemTemplate;
        engine::Ref<engine::Transform> container;
        engine::Ref<engine::ui::ScrollRect> scrollView;
        engine::Ref<engine::ui::Button> equipButton;
        engine::Ref<engine::GameObject> equippedMark;
        std::vector<engine::Ref<UserProfileGridItem>> pooledItems;
        std::vector<engine::Ref<UserProfileGridItem>> activeItems;
        engine::Ref<UserProfileGridItem> selectedItem;
    };

    static constexpr const char* ViewId = "UserProfilePopup";

    engine::Ref<engine::ui::Text> _userNameText;
    engine::Ref<Toolkit::Vectrix::FigmaImage> _avatarImage;
    engine::Ref<engine::ui::Image> _frameImage;
    ItemGrid _avatarGrid;
    ItemGrid _frameGrid;
    engine::Ref<engine::ui::Button> _renameButton;
    engine::Ref<engine::ui::Button> _backButton;
    std::shared_ptr<AvatarHub> _avatarHub;
    std::shared_ptr<FrameHub> _frameHub;

    const std::shared_ptr<Data>& data() const { return _data; }

    engine::Task<> Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) override;
    void OnAfterShow() override;

    void InitializeAvatars();
    void InitializeFrames();
    // The header and the rename button.
    void UpdateUI();
    void OnAvatarItemClick(UserProfileGridItem* item);
    void OnFrameItemClick(UserProfileGridItem* item);
    void OnEquipClick();
    void OnEquipFrameClick();
    void OnRenameButtonClicked();
    // Goes on with the rename tutorial when the overlay plays it: a step on the rename button that opens
    // the rename popup; the rename (or closing it late enough) marks the topic.
    engine::Task<> CheckPlayTutorial();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using IsUnlocked = bool (ProgressionSection::*)(const std::string&) const;
    using MarkSeen = void (ProgressionSection::*)(const std::string&);
    using Equip = void (ProgressionSection::*)(const std::string&, const std::string&);

    void InitializeGrid(ItemGrid& grid, std::vector<std::string> ids, const std::string& equipped,
                        IsUnlocked isUnlocked, void (UserProfilePopup::*onSelect)(UserProfileGridItem*),
                        void (UserProfilePopup::*onEquip)());
    static void ReturnToPool(ItemGrid& grid);
    UserProfileGridItem* TakeItem(ItemGrid& grid);
    static void SetEquipButton(ItemGrid& grid, bool used);
    engine::Task<> ScrollToTop(engine::Ref<engine::ui::ScrollRect> scroll);
    void SelectItem(ItemGrid& grid, UserProfileGridItem* item, MarkSeen markSeen);
    void EquipSelected(ItemGrid& grid, Equip equip);
    void OnUserNameChanged(const std::string& name);
    void OnAvatarChanged(const std::string& avatarId);
    void OnFrameChanged(const std::string& frameId);
    void ShowAvatar(const std::string& avatarId);
    void ShowFrame(const std::string& frameId);
    void OpenRename();
    const std::string& TypeOpen() const;

    std::shared_ptr<Profile> _profile;
    std::shared_ptr<Data> _data;
    SpriteRequest _avatarRequest;
    SpriteRequest _frameRequest;
};

}  // namespace Screens
