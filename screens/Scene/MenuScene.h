#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "screens/Audio/BgmPlayer.h"
#include "screens/Audio/SongPreviewPlayer.h"
#include "screens/Scene/MenuAssets.h"
#include "screens/Scene/MenuTemplates.h"
#include "screens/Scene/MenuViewTemplate.h"
#include "screens/UI/Showcase/CharacterChamber.h"
#include "screens/UI/Toolbar/CurrencyBar.h"
#include "screens/UI/TopLoading/TopLoading.h"
#include "screens/UI/Tutorial/TutorialOverlay.h"
#include "startup/Helpers/NetworkConnectionChecker.h"
#include "view_framework/UI/KView/KView.h"
#include "view_framework/UI/KView/KViewLayer.h"
#include "view_framework/UI/ToastNotifications/ToastNotification.h"

namespace Screens {

// Builds the menu scene in the current scene, its data written as code:
//
//   KView                    the view root, an overlay canvas
//     Screen                 one screen at a time, never empty once shown
//     Popup                  popups stacked over it, may be empty
//     TopBar                 the currency bar with the player's card
//     Toasts                 the toast host
//     TopLoading             the blocking spinner
//   TutorialOverlay          the tutorial overlay, a canvas of its own over everything
//   CharacterChamber         the dancer showcase's 3D set, shared by the pages that show a dancer
//   NetworkConnectionChecker the connectivity gate
//   MenuMusic                the menu's background music on its own audio source
//   SongPreviewPlayer        the song previews on their own audio source, ducking the music
//
// Every view of the catalogue gets its template object ("view." + its id) in its layer, made on first
// show and named by its id, so a view's objects are found at "KView/<layer>/<view id>/...". The scene
// owns the objects; this keeps references. Main thread only.
class MenuScene {
public:
    struct Settings {
        // None: MenuAssets::CreateDefault() when the scene is built.
        std::optional<MenuAssets> assets;
        std::vector<MenuViewTemplate> elements = MenuTemplates::Elements();
        std::vector<MenuViewTemplate> views = MenuTemplates::Views();
        // Sets the shared popup close action as start-up does (hide the topmost popup), for runs that do
        // not go through start-up.
        bool installPopupClose = true;
        // Lets the screen layer be left empty: an unstacked popup then hides the current screen.
        bool screensMayBeEmpty = false;
    };

    static constexpr const char* RootName = "KView";
    // The menu music's object, which the home screen plays.
    static constexpr const char* MusicName = "MenuMusic";

    MenuScene();
    explicit MenuScene(Settings settings);
    MenuScene(const MenuScene&) = delete;
    MenuScene& operator=(const MenuScene&) = delete;

    // The template object name of a view.
    static std::string TemplateName(const std::string& viewId) { return "view." + viewId; }

    const MenuAssets& assets() const { return _assets; }
    engine::GameObject* root() const { return _root.get(); }
    Keltonar::Vantrel::KView* view() const { return _view.get(); }
    Keltonar::Vantrel::KViewLayer* screenLayer() const { return _screenLayer.get(); }
    Keltonar::Vantrel::KViewLayer* popupLayer() const { return _popupLayer.get(); }
    CurrencyBar* currencyBar() const { return _currencyBar.get(); }
    Keltonar::Vantrel::ToastNotification* toasts() const { return _toasts.get(); }
    TopLoading* topLoading() const { return _topLoading.get(); }
    TutorialOverlay* overlay() const { return _overlay.get(); }
    Startup::NetworkConnectionChecker* connectionChecker() const { return _connectionChecker.get(); }
    CharacterChamber* characterChamber() const { return _characterChamber.get(); }
    BgmPlayer* menuMusic() const { return _menuMusic.get(); }
    SongPreviewPlayer* songPreviewPlayer() const { return _songPreviewPlayer.get(); }

private:
    void RegisterElements(const std::vector<MenuViewTemplate>& elements) const;
    void BuildViewRoot(const Settings& settings);
    void Catalogue(const MenuViewTemplate& view) const;
    // Registers the template object under name, built with this scene's assets.
    void Register(const std::string& name, const MenuViewTemplate::Builder& build) const;
    void BuildMusic();

    MenuAssets _assets;
    engine::Ref<engine::GameObject> _root;
    engine::Ref<Keltonar::Vantrel::KView> _view;
    engine::Ref<Keltonar::Vantrel::KViewLayer> _screenLayer;
    engine::Ref<Keltonar::Vantrel::KViewLayer> _popupLayer;
    engine::Ref<CurrencyBar> _currencyBar;
    engine::Ref<Keltonar::Vantrel::ToastNotification> _toasts;
    engine::Ref<TopLoading> _topLoading;
    engine::Ref<TutorialOverlay> _overlay;
    engine::Ref<Startup::NetworkConnectionChecker> _connectionChecker;
    engine::Ref<CharacterChamber> _characterChamber;
    engine::Ref<BgmPlayer> _menuMusic;
    engine::Ref<SongPreviewPlayer> _songPreviewPlayer;
};

}  // namespace Screens
