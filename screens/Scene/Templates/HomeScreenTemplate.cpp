/*
 * Builds the home screen and, separately, the main page it can show. The home screen does not
 * build its pages directly: it registers three prefabs by name with a page control and names the
 * one to start on. Buttons, teasers and music are attached around that control. Parts that come
 * from prefabs or from the scene are checked for null, so a missing one leaves its field unset and
 * the rest is still built.
 */
#include "screens/Scene/Templates/HomeScreenTemplate.h"

#include "platform/Core/Prefab.h"
#include "screens/Audio/BgmPlayer.h"
#include "screens/Scene/MenuScene.h"
#include "screens/Scene/Templates/DancersPageTemplate.h"
#include "screens/Scene/Templates/ShopPageTemplate.h"
#include "screens/Scene/Templates/SongSelectionViewTemplate.h"
#include "screens/Scene/Templates/StarterPackOfferPopupTemplate.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Common/ButtonContentReactive.h"
#include "screens/UI/Screens/HomeObjectActivator.h"
#include "screens/UI/Screens/HomeScreen.h"
#include "screens/UI/Screens/MainPage.h"
#include "screens/UI/Screens/ScreenIds.h"
#include "screens/UI/Screens/SpecialOfferMiniView.h"
#include "view_framework/Folder/TemplateAsset.h"

namespace Screens {

namespace {

// A button whose label sits in a "Content" rectangle that sinks while pressed.
engine::ui::Button* PressableButton(engine::Transform* parent, const char* name, const char* label,
                                    engine::Vector2 position) {
    engine::ui::Button* button = UiBuilder::Button(parent, name, label, position);
    engine::GameObject* content = UiBuilder::Child(button->transform(), "Content");
    auto* reactive = button->gameObject()->AddComponent<ButtonContentReactive>();
    // The reactive component lives on the button but is handed the child's rectangle, so the
    // button's own rectangle is not the one it is given.
    reactive->_content = content->GetComponent<engine::RectTransform>();
    return button;
}

// Puts the activator on the root rather than on "Teasers", and hands it the background and the
// list of teaser objects to manage.
void BuildTeasers(engine::GameObject& root) {
    engine::GameObject* teasers = UiBuilder::Child(root.transform(), "Teasers", {300, 400}, {-380, 500});
    engine::GameObject* background =
        UiBuilder::Picture(teasers->transform(), "Background", {300, 400})->gameObject();
    auto* activator = root.AddComponent<HomeObjectActivator>();
    activator->_listBackground = background;
    engine::GameObject* teaser = engine::Instantiate(
        engine::Prefab(StarterPackOfferPopupTemplate::MiniViewName), teasers->transform());
    // Without the mini view the activator stays in place with its background and an empty object
    // list.
    if (!teaser) return;
    // The offer id is set before the teaser joins the list; an object lacking the view component
    // is still listed, just without an id.
    if (auto* view = teaser->GetComponent<SpecialOfferMiniView>())
        view->_offerId = HomeScreenTemplate::TeaserOfferId;
    activator->_homeObjects.push_back(teaser);
}

}  // namespace

void HomeScreenTemplate::Build(engine::GameObject& root, const MenuAssets&) {
    UiBuilder::ViewRoot(root);
    auto* home = root.AddComponent<HomeScreen>();
    engine::GameObject* pages = UiBuilder::Child(root.transform(), "Pages");
    auto* page = pages->AddComponent<Keltonar::Vantrel::KViewPage>();
    // Each name serves both as the page's key in the control and as the name of its prefab, so the
    // two must stay equal. The initial state below has to be one of these three.
    for (const char* name : {DancersPageTemplate::Name, MainPageName, ShopPageTemplate::Name})
        page->views->assets.emplace_back(name,
                                         Keltonar::Vantrel::TemplateAsset::Create(engine::Prefab(name)));
    page->initialState = MainPageName;
    home->_page = page;
    home->_buttonShop = UiBuilder::Button(root.transform(), "ShopButton", "Shop", {380, -860});
    // The music player is looked up by name in the scene rather than created here, so it has to
    // exist before this runs; otherwise the home screen is left without one.
    if (engine::GameObject* music = engine::GameObject::Find(MenuScene::MusicName))
        home->_bgmPlayer = music->GetComponent<BgmPlayer>();
    BuildTeasers(root);
}

// Builds the main page on its own root; Build above refers to such a page only through
// MainPageName.
void HomeScreenTemplate::BuildMainPage(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    auto* page = root.AddComponent<MainPage>();
    page->_gameFlowController = assets.gameFlowController;
    engine::GameObject* selection =
        engine::Instantiate(engine::Prefab(SongSelectionViewTemplate::Name), root.transform());
    // If the song selection cannot be instantiated, the page still gets its two buttons and only
    // the selection field stays unset.
    if (selection) {
        selection->setName("SongSelection");
        page->_songSelectionView = selection->GetComponent<SongSelectionView>();
    }
    page->_dancerButton = PressableButton(root.transform(), "DancerButton", "Dancers", {-380, -700});
    page->_findMatchButton = PressableButton(root.transform(), "FindMatchButton", "Play", {0, -700});
}

}  // namespace Screens
