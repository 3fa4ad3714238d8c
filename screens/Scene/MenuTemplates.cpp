/*
 * Lists the builders that turn bare objects into the menu's screens, popups and reusable parts.
 * Both functions return plain data, a name, a layer and a function to call later, so calling them
 * creates no scene objects. MenuScene::Settings takes the two lists as its defaults, and the scene
 * registers what they hold. Builders find each other's parts through names: one instantiates
 * engine::Prefab of an element's name, so an entry here and the code that uses it must share the
 * same constant.
 */
#include "screens/Scene/MenuTemplates.h"

#include "screens/Scene/Templates/CareerPassTemplate.h"
#include "screens/Scene/Templates/CoinOfferConfirmPopupTemplate.h"
#include "screens/Scene/Templates/ConfirmPopupTemplate.h"
#include "screens/Scene/Templates/DancerUnlockConfirmPopupTemplate.h"
#include "screens/Scene/Templates/DancersPageTemplate.h"
#include "screens/Scene/Templates/FTUECongratsScreenTemplate.h"
#include "screens/Scene/Templates/FTUESelectCharacterScreenTemplate.h"
#include "screens/Scene/Templates/FindMatchScreenTemplate.h"
#include "screens/Scene/Templates/GameResultPopupTemplate.h"
#include "screens/Scene/Templates/GameScreenTemplate.h"
#include "screens/Scene/Templates/HomeScreenTemplate.h"
#include "screens/Scene/Templates/InsufficientCurrencyPopupTemplate.h"
#include "screens/Scene/Templates/LoadingScreenTemplate.h"
#include "screens/Scene/Templates/NetworkPopupTemplate.h"
#include "screens/Scene/Templates/RenamePopupTemplate.h"
#include "screens/Scene/Templates/ResourceItemViewTemplate.h"
#include "screens/Scene/Templates/RewardsPopupTemplate.h"
#include "screens/Scene/Templates/ShopPageTemplate.h"
#include "screens/Scene/Templates/SongCardTemplate.h"
#include "screens/Scene/Templates/SongListPopupTemplate.h"
#include "screens/Scene/Templates/SongSelectionViewTemplate.h"
#include "screens/Scene/Templates/SongUnlockPopupTemplate.h"
#include "screens/Scene/Templates/SongViewTemplate.h"
#include "screens/Scene/Templates/StarterPackOfferPopupTemplate.h"
#include "screens/Scene/Templates/ToastTemplate.h"
#include "screens/Scene/Templates/UserProfileItemTemplate.h"
#include "screens/Scene/Templates/UserProfilePopupTemplate.h"
#include "screens/UI/Popups/PopupIds.h"
#include "screens/UI/Screens/ScreenIds.h"

namespace Screens {

// Parts stand before the parts that clone them. ResourceItemViewTemplate::Name comes before the
// career pass row, whose two checkpoints each instantiate it, and DancersPageTemplate::CellName
// before the dancers page, which instantiates a cell as its item template. Keep this order when
// adding an entry, so that going through the list from the front meets a part before its users.
// CareerPassTemplate and DancersPageTemplate test the clone for null and then leave the matching
// field unset, so a lost entry does not stop them.
std::vector<MenuViewTemplate> MenuTemplates::Elements() {
    // Each entry fills a MenuViewTemplate by position (name, layer, build), so reordering that
    // struct's members breaks these lists. The list is made anew on each call, and a caller may
    // change its copy freely.
    return {
        {ResourceItemViewTemplate::Name, MenuLayer::Popup, &ResourceItemViewTemplate::Build},
        {UserProfileItemTemplate::AvatarName, MenuLayer::Popup, &UserProfileItemTemplate::BuildAvatar},
        {UserProfileItemTemplate::FrameName, MenuLayer::Popup, &UserProfileItemTemplate::BuildFrame},
        {ToastTemplate::Name, MenuLayer::Popup, &ToastTemplate::Build},
        {DancersPageTemplate::CellName, MenuLayer::Screen, &DancersPageTemplate::BuildCell},
        {DancersPageTemplate::Name, MenuLayer::Screen, &DancersPageTemplate::Build},
        {ShopPageTemplate::CoinCellName, MenuLayer::Screen, &ShopPageTemplate::BuildCoinCell},
        {ShopPageTemplate::GemCellName, MenuLayer::Screen, &ShopPageTemplate::BuildGemCell},
        {ShopPageTemplate::Name, MenuLayer::Screen, &ShopPageTemplate::Build},
        {HomeScreenTemplate::MainPageName, MenuLayer::Screen, &HomeScreenTemplate::BuildMainPage},
        {StarterPackOfferPopupTemplate::MiniViewName, MenuLayer::Screen,
         &StarterPackOfferPopupTemplate::BuildMiniView},
        {CareerPassTemplate::RowName, MenuLayer::Screen, &CareerPassTemplate::BuildRow},
        {CareerPassTemplate::PanelName, MenuLayer::Screen, &CareerPassTemplate::BuildPanel},
        {SongViewTemplate::Name, MenuLayer::Popup, &SongViewTemplate::Build},
        {SongCardTemplate::Name, MenuLayer::Popup, &SongCardTemplate::Build},
        {SongSelectionViewTemplate::Name, MenuLayer::Popup, &SongSelectionViewTemplate::Build},
    };
}

// Names here are view ids, which MenuScene::TemplateName prefixes with "view."; elements are
// instantiated under their bare names. Screens come first, then popups. The career pass is split
// between the lists: its screen is a view with an id, while its row and home panel are elements,
// all three built by CareerPassTemplate.
std::vector<MenuViewTemplate> MenuTemplates::Views() {
    return {
        {ScreenIds::LoadingScreen, MenuLayer::Screen, &LoadingScreenTemplate::Build},
        {ScreenIds::GameScreen, MenuLayer::Screen, &GameScreenTemplate::Build},
        {ScreenIds::HomeScreen, MenuLayer::Screen, &HomeScreenTemplate::Build},
        {ScreenIds::FTUECongratsScreen, MenuLayer::Screen, &FTUECongratsScreenTemplate::Build},
        {ScreenIds::FTUESelectCharacterScreen, MenuLayer::Screen, &FTUESelectCharacterScreenTemplate::Build},
        {ScreenIds::FindMatchScreen, MenuLayer::Screen, &FindMatchScreenTemplate::Build},
        {ScreenIds::CareerPassScreen, MenuLayer::Screen, &CareerPassTemplate::BuildScreen},
        {PopupIds::CoinOfferConfirmPopup, MenuLayer::Popup, &CoinOfferConfirmPopupTemplate::Build},
        {PopupIds::ConfirmPopup, MenuLayer::Popup, &ConfirmPopupTemplate::Build},
        {PopupIds::DancerUnlockConfirmPopup, MenuLayer::Popup, &DancerUnlockConfirmPopupTemplate::Build},
        {PopupIds::GameResultPopup, MenuLayer::Popup, &GameResultPopupTemplate::Build},
        {PopupIds::InsufficientCurrencyPopup, MenuLayer::Popup, &InsufficientCurrencyPopupTemplate::Build},
        {PopupIds::NetworkPopup, MenuLayer::Popup, &NetworkPopupTemplate::Build},
        {PopupIds::RenamePopup, MenuLayer::Popup, &RenamePopupTemplate::Build},
        {PopupIds::RewardsPopup, MenuLayer::Popup, &RewardsPopupTemplate::Build},
        {PopupIds::StarterPackOfferPopup, MenuLayer::Popup, &StarterPackOfferPopupTemplate::Build},
        {PopupIds::SongListPopup, MenuLayer::Popup, &SongListPopupTemplate::Build},
        {PopupIds::SongUnlockPopup, MenuLayer::Popup, &SongUnlockPopupTemplate::Build},
        {PopupIds::UserProfilePopup, MenuLayer::Popup, &UserProfilePopupTemplate::Build},
    };
}

}  // namespace Screens
