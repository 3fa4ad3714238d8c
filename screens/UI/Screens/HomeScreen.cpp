/*
 * Routes requests from the pages to the page control, and runs the menu music and the rename
 * prompt around the screen's showing. Bus and button handlers live from OnEnable to OnDisable,
 * while the music follows OnAfterShow and OnBeforeHide. ShopPage's static fields serve as the
 * hand-over: the handlers write them before switching page, and the shop reads them once it has
 * shown.
 */
#include "screens/UI/Screens/HomeScreen.h"

#include <memory>

#include "game_settings/EventTracking/GameEventTracking.h"
#include "screens/Audio/SongPreviewPlayer.h"
#include "screens/UI/Common/PlayerProfile.h"
#include "screens/UI/Popups/ShowPopup.h"
#include "screens/UI/Screens/MainPage.h"
#include "screens/UI/Screens/ShopPage.h"
#include "screens/UI/Toolbar/CurrencyBar.h"
#include "screens/UI/Tutorial/TutorialOverlay.h"
#include "view_framework/EventBus/KEventBus.h"

namespace Screens {

using Keltonar::Vantrel::KEventBus;
using Keltonar::Vantrel::KEventListener;

void HomeScreen::OnEnable() {
    KViewBaseView::OnEnable();
    KEventBus::AddListener<MainPage::DancerButtonClickedEvent>(
        KEventListener(this, &HomeScreen::OnDancerButtonClicked));
    KEventBus::AddListener<ShopPage::ShowShopEvent>(KEventListener(this, &HomeScreen::OnShowShopEvent));
    if (_buttonShop) _buttonShop->onClick += engine::Delegate<>(this, &HomeScreen::OnShopButtonClicked);
}

void HomeScreen::OnDisable() {
    KViewBaseView::OnDisable();
    // Removal builds a new listener, so it has to name the same object and method as the one added
    // in OnEnable.
    KEventBus::RemoveListener<MainPage::DancerButtonClickedEvent>(
        KEventListener(this, &HomeScreen::OnDancerButtonClicked));
    KEventBus::RemoveListener<ShopPage::ShowShopEvent>(KEventListener(this, &HomeScreen::OnShowShopEvent));
    if (_buttonShop) _buttonShop->onClick -= engine::Delegate<>(this, &HomeScreen::OnShopButtonClicked);
}

void HomeScreen::OnAfterShow() {
    KViewBaseView::OnAfterShow();
    // Not awaited, so the music below does not wait for the player to finish the prompt.
    CheckPlayProfileTutorial().Forget();
    const SongPreviewPlayer* preview = SongPreviewPlayer::Instance();
    // The menu music stays off while a song preview is playing, so the two do not overlap.
    if (_bgmPlayer && !(preview && preview->IsPlaying())) _bgmPlayer->Play();
}

void HomeScreen::OnBeforeHide() {
    KViewBaseView::OnBeforeHide();
    if (!_bgmPlayer) return;
    _bgmPlayer->CancelFade();
    _bgmPlayer->Stop();
}

void HomeScreen::OnDancerButtonClicked(Keltonar::Vantrel::KEventArgs&) {
    // Set although this opens the dancers page: a shop visit made from there is then logged as
    // "dancer", until MainPage is enabled again and puts "home" back.
    ShopPage::EntrySurface = "dancer";
    if (_page) _page->SetStateIndex(DancersPageIndex);
}

void HomeScreen::OnShowShopEvent(Keltonar::Vantrel::KEventArgs& args) {
    ShopPage::EntrySurface = "currency_zone";
    // An event without the expected data still opens the shop but leaves ResourceToShow as it was.
    if (const auto request = args.GetData<ShopPage::ShowShopEvent>())
        ShopPage::ResourceToShow = request->Type;
    if (_page) _page->SetStateIndex(ShopPageIndex);
}

engine::Task<void> HomeScreen::CheckPlayProfileTutorial() {
    const Profile* profile = PlayerProfile::Get();
    TutorialOverlay* overlay = TutorialOverlay::Instance();
    if (!profile || !overlay) co_return;
    const int32_t songEnds = profile->Progression->GameEndCount;
    // The threshold itself counts: if it were 3, a player with 2 ended songs would get no prompt
    // and one with 3 would.
    if (songEnds < PlayerProfile::RenamePromptSongEnds()) co_return;
    if (profile->Tutorial->IsTopicDone(TutorialTopic::ProfileRenamed)) co_return;
    TutorialStep step;
    if (CurrencyBar* bar = CurrencyBar::Instance()) step.FocusTarget = bar->AvatarRect;
    step.NpcMessage = RenameMessage;
    // The callback runs later, so songEnds is captured by value and the logged count is the one
    // that passed the check above.
    step.Callback = [songEnds] {
        auto data = std::make_shared<UserProfilePopup::Data>();
        data->AutoShowRename = false;
        data->TypeOpen = "force";
        ShowPopup::UserProfile(std::move(data));
        GameSettings::GameEventTracking::FTUEEvents::LogHomeClickProfile("force", songEnds);
    };
    co_await overlay->PlayStepsAndStayOn(TutorialTopic::ProfileRenamed, {std::move(step)});
}

}  // namespace Screens
