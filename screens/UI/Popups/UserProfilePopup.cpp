/*
 * Fills the profile popup and carries the player's picks back to the profile's progression
 * section. Setup takes the visit data and the profile, then builds both grids and the header; the
 * avatar and frame sides share one set of grid methods and differ in the grid, ids and member
 * pointers handed over. A tap on a cell moves the grid's selectedItem, and the equip button later
 * sends that cell's id to the section. After an equip, the header pictures are redrawn by the
 * handlers of the section's change events, not by the equip code.
 */
#include "screens/UI/Popups/UserProfilePopup.h"

#include <algorithm>

#include "platform/Async/Waits.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Profile.h"
#include "profile/Profile/Tutorial/TutorialTopic.h"
#include "screens/UI/Common/ViewData.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/Tutorial/TutorialOverlay.h"
#include "view_framework/UI/KView/KView.h"

namespace Screens {

namespace {

using NameEvent = engine::Delegate<const std::string&>;

// A null record becomes an empty id, which InitializeGrid skips, so a gap in the live content
// makes no cell.
template <typename TRecord>
std::vector<std::string> IdsOf(const LiveContent::ModelList<TRecord>& records) {
    std::vector<std::string> ids;
    for (const auto& record : records)
        ids.push_back(record ? record->Id : std::string());
    return ids;
}

void GoBack() {
    Keltonar::Vantrel::KView::Back();
}

}  // namespace

void UserProfilePopup::Awake() {
    KViewBaseView::Awake();
    if (_renameButton)
        _renameButton->onClick += engine::Delegate<>(this, &UserProfilePopup::OnRenameButtonClicked);
    if (_backButton) _backButton->onClick += engine::Delegate<>(&GoBack);
    if (_avatarGrid.equipButton)
        _avatarGrid.equipButton->onClick += engine::Delegate<>(this, &UserProfilePopup::OnEquipClick);
    if (_frameGrid.equipButton)
        _frameGrid.equipButton->onClick += engine::Delegate<>(this, &UserProfilePopup::OnEquipFrameClick);
}

// The events are static and outlive the popup, so a subscription left behind would keep pointing
// at it. OnDisable has to remove the same handlers that are added here, each rebuilt from the same
// object and method.
void UserProfilePopup::OnEnable() {
    ProgressionSection::OnUserNameChanged += NameEvent(this, &UserProfilePopup::OnUserNameChanged);
    ProgressionSection::OnAvatarChanged += NameEvent(this, &UserProfilePopup::OnAvatarChanged);
    ProgressionSection::OnFrameChanged += NameEvent(this, &UserProfilePopup::OnFrameChanged);
}

void UserProfilePopup::OnDisable() {
    ProgressionSection::OnUserNameChanged -= NameEvent(this, &UserProfilePopup::OnUserNameChanged);
    ProgressionSection::OnAvatarChanged -= NameEvent(this, &UserProfilePopup::OnAvatarChanged);
    ProgressionSection::OnFrameChanged -= NameEvent(this, &UserProfilePopup::OnFrameChanged);
}

void UserProfilePopup::OnDestroy() {
    for (ItemGrid* grid : {&_avatarGrid, &_frameGrid}) {
        for (const auto& item : grid->pooledItems) {
            if (item) engine::Object::Destroy(item->gameObject());
        }
        grid->pooledItems.clear();
    }
}

// The profile must be in place before the three calls that read it, and detail is moved to the
// base class last because the Data lookup still needs it. A showing without Data gets a default
// one: no automatic rename, and "explore" as its source.
engine::Task<> UserProfilePopup::Setup(std::shared_ptr<Keltonar::Vantrel::KViewDetail> detail) {
    _data = ViewData::As<Data>(detail);
    if (!_data) _data = std::make_shared<Data>();
    _profile = Profile::Instance();
    InitializeAvatars();
    InitializeFrames();
    UpdateUI();
    return KViewBaseView::Setup(std::move(detail));
}

void UserProfilePopup::OnAfterShow() {
    KViewBaseView::OnAfterShow();
    if (_data && _data->AutoShowRename) OnRenameButtonClicked();
    // Started without waiting for it; it ends at once unless the overlay is on the ProfileRenamed
    // topic.
    CheckPlayTutorial().Forget();
}

void UserProfilePopup::InitializeAvatars() {
    if (!_avatarHub || !_profile || !_profile->Progression) return;
    InitializeGrid(_avatarGrid, IdsOf(BalancyDataBinding::Avatars()), _profile->Progression->UserAvatar,
                   &ProgressionSection::IsAvatarUnlocked, &UserProfilePopup::OnAvatarItemClick,
                   &UserProfilePopup::OnEquipClick);
}

void UserProfilePopup::InitializeFrames() {
    if (!_frameHub || !_profile || !_profile->Progression) return;
    InitializeGrid(_frameGrid, IdsOf(BalancyDataBinding::Frames()), _profile->Progression->UserFrame,
                   &ProgressionSection::IsFrameUnlocked, &UserProfilePopup::OnFrameItemClick,
                   &UserProfilePopup::OnEquipFrameClick);
}

// Callers must have checked _profile and its Progression, as both are dereferenced here untested.
// The current cells are parked first, so a second call reuses them instead of adding duplicates.
void UserProfilePopup::InitializeGrid(ItemGrid& grid, std::vector<std::string> ids,
                                      const std::string& equipped, IsUnlocked isUnlocked,
                                      void (UserProfilePopup::*onSelect)(UserProfileGridItem*),
                                      void (UserProfilePopup::*onEquip)()) {
    if (!grid.itemTemplate || !grid.container) return;
    ReturnToPool(grid);
    // Equipped first, then unlocked, then the rest, each group in live-content order.
    const ProgressionSection& progression = *_profile->Progression;
    // Lower ranks come first. With ids a, b, c, d, where c is equipped and d is the only other one
    // unlocked, the ranks are 2, 2, 0, 1 and the order becomes c, d, a, b.
    const auto rank = [&](const std::string& id) {
        return id == equipped ? 0 : (progression.*isUnlocked)(id) ? 1 : 2;
    };
    // The sort has to be stable: a and b tie on rank, and a plain sort could swap them.
    std::stable_sort(ids.begin(), ids.end(),
                     [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
    for (const std::string& id : ids) {
        if (id.empty()) continue;
        UserProfileGridItem* item = TakeItem(grid);
        if (!item) continue;
        const bool used = id == equipped;
        // The cell keeps its handlers after this call has returned, so the lambdas copy the member
        // pointers rather than refer to the parameters. The equipped cell starts out both selected
        // and used.
        item->Init(
            id, used, used, [this, onSelect](UserProfileGridItem* cell) { (this->*onSelect)(cell); },
            [this, onEquip](UserProfileGridItem*) { (this->*onEquip)(); });
        if (used) grid.selectedItem = item;
    }
    // The selection begins on the equipped cell, so there is nothing to equip until another one is
    // tapped.
    SetEquipButton(grid, true);
    ScrollToTop(grid.scrollView).Forget();
}

// Cells are parked from the back and TakeItem also takes from the back, which keeps their order:
// active A, B, C become pool C, B, A and come out again as A, B, C. Changing one end alone would
// hand them out in reverse of how they were created in the container.
void UserProfilePopup::ReturnToPool(ItemGrid& grid) {
    while (!grid.activeItems.empty()) {
        // A copy and not a reference, because pop_back destroys the element it would refer to.
        const engine::Ref<UserProfileGridItem> item = grid.activeItems.back();
        grid.activeItems.pop_back();
        if (!item) continue;
        item->gameObject()->SetActive(false);
        grid.pooledItems.push_back(item);
    }
}

UserProfileGridItem* UserProfilePopup::TakeItem(ItemGrid& grid) {
    UserProfileGridItem* item = nullptr;
    // Entries whose cell is gone are dropped on the way; a new cell is built only once the pool
    // has run dry.
    while (!item && !grid.pooledItems.empty()) {
        item = grid.pooledItems.back().get();
        grid.pooledItems.pop_back();
    }
    if (!item) item = engine::Instantiate<UserProfileGridItem>(grid.itemTemplate, grid.container.get());
    if (!item) return nullptr;
    item->gameObject()->SetActive(true);
    grid.activeItems.emplace_back(item);
    return item;
}

void UserProfilePopup::SetEquipButton(ItemGrid& grid, bool used) {
    if (grid.equipButton) grid.equipButton->setInteractable(!used);
    if (grid.equippedMark) grid.equippedMark->SetActive(used);
}

engine::Task<> UserProfilePopup::ScrollToTop(engine::Ref<engine::ui::ScrollRect> scroll) {
    if (!scroll) co_return;
    co_await engine::WaitForEndOfFrame(GetCancellationTokenOnDestroy());
    // Tested again because the scroll view may have been destroyed during the wait.
    if (!scroll || !scroll->content()) co_return;
    // Stopped first so that leftover movement does not carry the content away from the top again.
    scroll->StopMovement();
    engine::RectTransform* content = scroll->content();
    content->setAnchoredPosition({content->anchoredPosition().x, 0});
}

void UserProfilePopup::OnAvatarItemClick(UserProfileGridItem* item) {
    SelectItem(_avatarGrid, item, &ProgressionSection::MarkAvatarSeen);
}

void UserProfilePopup::OnFrameItemClick(UserProfileGridItem* item) {
    SelectItem(_frameGrid, item, &ProgressionSection::MarkFrameSeen);
}

// The tapped cell is skipped in the loop, so its own flag and state are not touched here. The
// record is marked seen on a repeated tap as well.
void UserProfilePopup::SelectItem(ItemGrid& grid, UserProfileGridItem* item, MarkSeen markSeen) {
    if (!item) return;
    for (const auto& other : grid.activeItems) {
        if (!other || other.get() == item) continue;
        other->SetSelected(false);
        other->SetState();
    }
    if (grid.equipButton) grid.equipButton->setInteractable(!item->IsUsed());
    if (grid.equippedMark) grid.equippedMark->SetActive(item->IsUsed());
    grid.selectedItem = item;
    if (_profile && _profile->Progression) ((*_profile->Progression).*markSeen)(item->RecordId());
}

void UserProfilePopup::OnEquipClick() {
    EquipSelected(_avatarGrid, &ProgressionSection::SetAvatar);
}

void UserProfilePopup::OnEquipFrameClick() {
    EquipSelected(_frameGrid, &ProgressionSection::SetFrame);
}

// The setter returns nothing, so the cells are marked without an answer from the section. One pass
// over the active cells sets the flag on the selected one and clears it on the one equipped
// before.
void UserProfilePopup::EquipSelected(ItemGrid& grid, Equip equip) {
    UserProfileGridItem* selected = grid.selectedItem.get();
    if (!selected || !_profile || !_profile->Progression) return;
    ((*_profile->Progression).*equip)(selected->RecordId(), TypeOpen());
    for (const auto& item : grid.activeItems) {
        if (!item) continue;
        item->SetUsed(item.get() == selected);
        item->SetState();
    }
    SetEquipButton(grid, true);
}

void UserProfilePopup::UpdateUI() {
    if (!_profile || !_profile->Progression) return;
    const ProgressionSection& progression = *_profile->Progression;
    if (_userNameText) _userNameText->setText(progression.UserName);
    ShowAvatar(progression.UserAvatar);
    ShowFrame(progression.UserFrame);
    // A rename can use up the free one, which is why the name event and the rename callback run
    // this whole update instead of setting the text alone.
    if (_renameButton) _renameButton->setInteractable(progression.CanRenameForFree());
}

void UserProfilePopup::OnUserNameChanged(const std::string& name) {
    if (_userNameText) _userNameText->setText(name);
    UpdateUI();
}

void UserProfilePopup::OnAvatarChanged(const std::string& avatarId) {
    ShowAvatar(avatarId);
}

void UserProfilePopup::OnFrameChanged(const std::string& frameId) {
    ShowFrame(frameId);
}

void UserProfilePopup::ShowAvatar(const std::string& avatarId) {
    if (_avatarImage && _avatarHub) _avatarHub->LoadAvatar(avatarId, _avatarRequest.For(_avatarImage.get()));
}

void UserProfilePopup::ShowFrame(const std::string& frameId) {
    if (_frameImage && _frameHub) _frameHub->LoadFrame(frameId, _frameRequest.For(_frameImage.get()));
}

void UserProfilePopup::OnRenameButtonClicked() {
    OpenRename();
}

void UserProfilePopup::OpenRename() {
    auto data = std::make_shared<RenamePopup::Data>();
    data->TypeOpen = TypeOpen();
    // Captures a Ref and tests it, since the rename popup may report success after this popup is
    // gone.
    data->OnRenameSuccess = [popup = engine::Ref<UserProfilePopup>(this)] {
        if (popup) popup->UpdateUI();
    };
    ShowPopup::Rename(std::move(data));
}

engine::Task<> UserProfilePopup::CheckPlayTutorial() {
    TutorialOverlay* overlay = TutorialOverlay::Instance();
    if (!overlay || overlay->CurrentTopic() != TutorialTopic::ProfileRenamed) co_return;
    // Set before the steps play, because the topic is to be marked by the rename and not by the
    // end of the steps.
    overlay->SetSkipMarkDoneTopic(true);
    TutorialStep step;
    step.FocusTarget = _renameButton ? _renameButton->GetComponent<engine::RectTransform>() : nullptr;
    step.Callback = [popup = engine::Ref<UserProfilePopup>(this)] {
        if (popup) popup->OpenRename();
    };
    co_await overlay->PlaySteps(TutorialTopic::ProfileRenamed, {step});
}

// Returns a reference, so the fallback used before Setup is a static that outlives the call.
const std::string& UserProfilePopup::TypeOpen() const {
    static const std::string kExplore = "explore";
    return _data ? _data->TypeOpen : kExplore;
}

}  // namespace Screens
