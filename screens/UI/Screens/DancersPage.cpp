/*
 * Drives the dancer screen. OnEnable sorts the dancers, fills the list and selects the equipped
 * one; each selection in the list then comes back to SelectDancer, which updates the chamber,
 * name, price and buttons. The list's selected cell is the one record of the current choice, so
 * unlocking, equipping and the bot buttons all read it through SelectedDancer. A purchase is a
 * task whose conditions decide between a confirm popup and a message, and a confirmed one goes on
 * to ChangeDancer if the page still exists.
 */
#include "screens/UI/Screens/DancersPage.h"

#include <algorithm>
#include <optional>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "game_settings/Gameplay/GameConfig.h"
#include "platform/Log/Debug.h"
#include "profile/Config/BalancyDataBinding.h"
#include "profile/Profile/Inventory/CurrencyAmountCondition.h"
#include "profile/Profile/Progression/DancerLockedCondition.h"
#include "profile/Profile/Progression/UnlockDancerTask.h"
#include "profile/Resources/ResourceItemExtensions.h"
#include "profile/Sorvane/Profile/ObjectExistsCondition.h"
#include "profile/Sorvane/Profile/ProfileTaskConditionExtensions.h"
#include "profile/Sorvane/Utils/UtilityExtensions.h"
#include "screens/UI/Common/PlayerProfile.h"
#include "screens/UI/Common/RaritySprites.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/Screens/ShopPage.h"
#include "screens/UI/Showcase/CharacterChamber.h"
#include "screens/UI/Tutorial/TutorialOverlay.h"
#include "toolkit/com.toolkit.devdeck/DevDeck2.h"
#include "view_framework/UI/ToastNotifications/ToastNotification.h"

namespace Screens {

using GameSettings::GameEventTracking;
using LiveContent::ResourceType;
using Sorvane::Profile::ProfileTaskConditionExtensions;
using DancerRecord = std::shared_ptr<const LiveContent::Dancer>;

namespace {

constexpr float kDancerToastSeconds = 1.0f;

// Rarity names for the tracking events. A value outside the listed ones falls out of the switch
// and is written as its number, so 9 would give "9".
std::string RarityName(LiveContent::Rarity rarity) {
    switch (rarity) {
        case LiveContent::Rarity::None:
            return "None";
        case LiveContent::Rarity::Common:
            return "Common";
        case LiveContent::Rarity::Rare:
            return "Rare";
        case LiveContent::Rarity::Epic:
            return "Epic";
        case LiveContent::Rarity::Legendary:
            return "Legendary";
    }
    return std::to_string(static_cast<int32_t>(rarity));
}

// The order of the checks matters: the instance is used only once it is known to exist, and its
// data only when set.
bool DebugDancerOn() {
    return !DevDeck2::IsNull() && DevDeck2::Instance()->gmData && DevDeck2::Instance()->gmData->debugDancer;
}

// The pointer belongs to the profile and is fetched anew for each use; null means there is no
// profile.
ProgressionSection* Progression() {
    Profile* profile = PlayerProfile::Get();
    return profile ? profile->Progression.get() : nullptr;
}

int64_t CostValue(const LiveContent::Dancer& dancer) {
    return ResourceItemExtensions::GetUnifiedSortingValue(dancer.UnlockCost());
}

// The first item of a dancer's price, as the unlock task reads it; none for a free dancer.
std::optional<LocalResourceItem> FirstCost(const LiveContent::Dancer& dancer) {
    const auto cost = dancer.UnlockCost();
    if (cost.empty() || !cost.front()) return std::nullopt;
    // Returned as a copy, because the cost list is a local that ends with this function.
    return LocalResourceItem(*cost.front());
}

}  // namespace

void DancersPage::Awake() {
    KViewBaseView::Awake();
    if (_unlockDancerButton)
        _unlockDancerButton->onClick += engine::Delegate<>(this, &DancersPage::UnlockDancer);
    if (_changeDancerButton)
        _changeDancerButton->onClick += engine::Delegate<>(this, &DancersPage::ChangeDancer);
    if (_changeBotDancerButton1)
        _changeBotDancerButton1->onClick += engine::Delegate<>(this, &DancersPage::ChangeBotDancer1);
    if (_changeBotDancerButton2)
        _changeBotDancerButton2->onClick += engine::Delegate<>(this, &DancersPage::ChangeBotDancer2);
    // The list's event is hooked before OnEnable makes the first selection, which relies on it to
    // fill the page.
    if (_dancerViewList)
        _dancerViewList->OnDancerSelected += engine::Delegate<DancerView*>(this, &DancersPage::SelectDancer);
}

void DancersPage::OnEnable() {
    ShopPage::EntrySurface = "dancer";
    GameEventTracking::CoreloopHome::LogDancerScreenView();
    GameEventTracking::FTUEEvents::LogDancerFirstOpen("explore", PlayerProfile::GameEndCount());
    const bool debugDancer = DebugDancerOn();
    if (_changeBotDancerButton1) _changeBotDancerButton1->gameObject()->SetActive(debugDancer);
    if (_changeBotDancerButton2) _changeBotDancerButton2->gameObject()->SetActive(debugDancer);
    if (CharacterChamber* chamber = CharacterChamber::Instance()) chamber->Activate();

    ProgressionSection* progression = Progression();
    if (!progression) return;
    // An equipped id without a config record falls back to the first dancer of the main list.
    DancerRecord toSelect = BalancyDataBinding::GetDancer(progression->CurrentDancer);
    if (!toSelect) {
        const auto mainList = BalancyDataBinding::MainDancerList();
        if (!mainList.empty()) toSelect = mainList.front();
    }
    const std::string selectId = toSelect ? toSelect->Id : std::string();
    if (_dancerViewList) {
        _dancerViewList->Setup(SortedDancers(), selectId);
        // Setup has marked the cell without an event, so SelectDancer follows to run the page's
        // own handler. The flag spans just this call and keeps the automatic selection out of the
        // item tracking.
        _isInitializing = true;
        _dancerViewList->SelectDancer(selectId);
        _isInitializing = false;
    }
    if (progression->DancerListSeenState) progression->DancerListSeenState->MarkSeen();
    ProgressionSection::OnDancerUnlocked +=
        engine::Delegate<const std::string&>(this, &DancersPage::OnDancerUnlocked);
    PlayTutorial().Forget();
}

void DancersPage::OnDisable() {
    ProgressionSection::OnDancerUnlocked -=
        engine::Delegate<const std::string&>(this, &DancersPage::OnDancerUnlocked);
    // The chamber is looked up again rather than remembered from OnEnable, as it may be gone by
    // now.
    if (CharacterChamber* chamber = CharacterChamber::Instance()) chamber->Deactivate();
}

// Puts the equipped dancer first, then the unlocked ones, then the higher rarity, then the lower
// price. With a Common equipped, a Rare unlocked and two locked Epics valued at 800 and 500, the
// order is Common, Rare, the 500 Epic, the 800 Epic.
std::vector<DancerRecord> DancersPage::SortedDancers() const {
    std::vector<DancerRecord> dancers;
    for (const auto& dancer : BalancyDataBinding::MainDancerList()) {
        // Keeps out dancers without a model, and null records too, which the comparison below
        // would dereference. Without a hub the list is empty.
        if (dancer && _dancerHub && _dancerHub->HasModel(dancer)) dancers.push_back(dancer);
    }
    const ProgressionSection* progression = Progression();
    const std::string equipped = progression ? progression->CurrentDancer : std::string();
    const auto unlocked = [progression](const LiveContent::Dancer& dancer) {
        return progression && progression->IsDancerUnlocked(dancer.Id);
    };
    // Each rule decides only when the two differ, and full equality returns false, as the sort
    // requires. Being stable, it leaves equal dancers in config order.
    std::stable_sort(dancers.begin(), dancers.end(), [&](const DancerRecord& a, const DancerRecord& b) {
        const bool aEquipped = a->Id == equipped, bEquipped = b->Id == equipped;
        if (aEquipped != bEquipped) return aEquipped;
        const bool aUnlocked = unlocked(*a), bUnlocked = unlocked(*b);
        if (aUnlocked != bUnlocked) return aUnlocked;
        if (a->Rarity != b->Rarity) return a->Rarity > b->Rarity;
        return CostValue(*a) < CostValue(*b);
    });
    return dancers;
}

// Returns a shared pointer, so the record stays valid for the caller even if the selection changes
// later.
DancerRecord DancersPage::SelectedDancer() const {
    const DancerView* cell = _dancerViewList ? _dancerViewList->SelectedItem() : nullptr;
    return cell ? cell->Dancer : nullptr;
}

// Shows the details of the chosen cell. Looking at a dancer does not equip it: the profile's
// CurrentDancer is only compared here, to show either the change button or the mark.
void DancersPage::SelectDancer(DancerView* cell) {
    if (!cell || !cell->Dancer) return;
    const LiveContent::Dancer& dancer = *cell->Dancer;
    ProgressionSection* progression = Progression();
    if (!progression) return;
    if (CharacterChamber* chamber = CharacterChamber::Instance()) chamber->SetDancer(dancer.Id);
    if (_dancerNameView) _dancerNameView->Setup(dancer);
    const bool current = dancer.Id == progression->CurrentDancer;
    if (_changeDancerButton) _changeDancerButton->gameObject()->SetActive(!current);
    if (_selectedMark) _selectedMark->SetActive(current);
    const bool unlocked = progression->IsDancerUnlocked(dancer.Id);
    if (_vs) _vs->SetState(unlocked ? NormalState : LockedState);
    if (!_isInitializing) {
        GameEventTracking::CoreloopHome::LogDancerItemView(dancer.Id, unlocked ? "true" : "false",
                                                           RarityName(dancer.Rarity));
        GameEventTracking::FTUEEvents::LogDancerScreenView(dancer.Id, "explore",
                                                           PlayerProfile::GameEndCount());
    }
    if (!unlocked && _dancerUnlockCost) {
        // The task is created just to read its price; it is not run, so nothing is bought here.
        const auto task = progression->UnlockDancer(dancer.Id);
        _dancerUnlockCost->Setup(CurrencyAmountCondition::GetCost(*task), true);
    }
    if (_backgroundImage)
        _backgroundImage->setSprite(RaritySprites::Pick(_backgroundSpritesByRarity, dancer.Rarity));
    // Unlike the tracking above, this also applies to the automatic selection in OnEnable.
    progression->MarkDancerSeen(dancer.Id);
}

// Asks for confirmation if the unlock task can run, otherwise tells the player what blocks it.
void DancersPage::UnlockDancer() {
    const DancerRecord dancer = SelectedDancer();
    ProgressionSection* progression = Progression();
    if (!dancer || !progression) return;
    const auto task = progression->UnlockDancer(dancer->Id);
    if (ProfileTaskConditionExtensions::CanProceed(*task)) {
        const auto cost = FirstCost(*dancer);
        const int32_t price = cost ? cost->Amount : 0;
        const std::string currency = cost && cost->Type == ResourceType::Coin ? "coin" : "gem";
        GameEventTracking::CoreloopHome::LogDancerPurchasePopupOpen(dancer->Id, price, currency, "true");
        // The popup can outlast the page, so the page is held as a Ref and tested before use. The
        // task and the record are captured by value, and the unlock goes through even when the
        // page is gone.
        engine::Ref<DancersPage> page(this);
        ShowPopup::DancerUnlockConfirm(dancer, [page, task, dancer, price, currency] {
            GameEventTracking::CoreloopHome::LogDancerPurchaseConfirm(dancer->Id, price, currency);
            task->Proceed();
            if (page) page->ChangeDancer();
        });
        return;
    }
    using Exists = Sorvane::Profile::ObjectExistsCondition<DancerRecord>;
    // The conditions are tested in order, a missing dancer first and an owned one next; what
    // remains is treated as a lack of currency.
    if (!ProfileTaskConditionExtensions::IsSatisfied<Exists>(*task)) {
        Keltonar::Vantrel::ToastNotification::Show("Dancer not found", kDancerToastSeconds);
        return;
    }
    if (!ProfileTaskConditionExtensions::IsSatisfied<DancerLockedCondition>(*task)) {
        Keltonar::Vantrel::ToastNotification::Show("Dancer already unlocked", kDancerToastSeconds);
        return;
    }
    const auto cost = FirstCost(*dancer);
    // The same type feeds the tracking, the inventory lookup and the popup, so all three speak of
    // one currency.
    const ResourceType type = cost ? cost->Type : ResourceType::Coin;
    const int32_t required = cost ? cost->Amount : 0;
    GameEventTracking::CoreloopHome::LogDancerPurchaseFail(
        dancer->Id, type == ResourceType::Coin ? "coin" : "gem", required,
        ResourceItemExtensions::GetInventoryAmount(type));
    ShowPopup::InsufficientCurrency(type);
}

// Equips the selected dancer, from the button or right after a purchase. The page listens to no
// equip event, so once the profile has changed it updates its own views by hand.
void DancersPage::ChangeDancer() {
    const DancerRecord dancer = SelectedDancer();
    ProgressionSection* progression = Progression();
    if (!dancer || !progression) return;
    GameEventTracking::CoreloopHome::LogDancerSelect(dancer->Id, RarityName(dancer->Rarity));
    progression->EquipDancer(*dancer);
    Keltonar::Vantrel::ToastNotification::Show("Dancer changed", kDancerToastSeconds);
    // The same picture SelectDancer gives for the current dancer; it is set directly because the
    // selection hasn't changed and that handler does not run again.
    if (_changeDancerButton) _changeDancerButton->gameObject()->SetActive(false);
    if (_selectedMark) _selectedMark->SetActive(true);
    // Also takes the equipped state off the cell that had it before.
    if (_dancerViewList) _dancerViewList->EquipDancer(dancer->Id);
}

// Writes to the static game config and leaves the player's own dancer alone. The button shows only
// with the debug dancer setting on.
void DancersPage::ChangeBotDancer1() {
    const DancerRecord dancer = SelectedDancer();
    if (!dancer) return;
    GameSettings::GameConfig::BotDancer1 = dancer->Id;
    Keltonar::Vantrel::ToastNotification::Show("Bot 1 dancer changed", kDancerToastSeconds);
}

void DancersPage::ChangeBotDancer2() {
    const DancerRecord dancer = SelectedDancer();
    if (!dancer) return;
    GameSettings::GameConfig::BotDancer2 = dancer->Id;
    Keltonar::Vantrel::ToastNotification::Show("Bot 2 dancer changed", kDancerToastSeconds);
}

// The page shows the state of the selected dancer alone, so unlocks of others are ignored; the
// cells listen for themselves.
void DancersPage::OnDancerUnlocked(const std::string& dancerId) {
    const DancerRecord dancer = SelectedDancer();
    if (dancer && dancer->Id == dancerId && _vs) _vs->SetState(NormalState);
}

engine::Task<void> DancersPage::PlayTutorial() {
    const Profile* profile = PlayerProfile::Get();
    TutorialOverlay* overlay = TutorialOverlay::Instance();
    // The profile is tested before its tutorial data is read. A finished topic or a missing
    // overlay ends the task without scrolling the list.
    if (!profile || !overlay || profile->Tutorial->IsTopicDone(TutorialTopic::DancerList)) co_return;
    Sorvane::Utils::UtilityExtensions::VerticalScrollToTop(_tutorialElements.ListScrollRect.get());
    TutorialStep step;
    step.NpcMessage = "You can change your character and outfit here";
    step.CanTapAnywhere = true;
    step.WillHideDimLayer = true;
    co_await overlay->PlaySteps(TutorialTopic::DancerList, {step});
}

}  // namespace Screens
