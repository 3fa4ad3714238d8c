/*
 * Assembles the whole menu in the constructor: the view root with its two layers, the bars and
 * overlays, the connection checker and the music players. Views and elements are not built here;
 * their builders are registered as named templates, and each view is also listed in the folder of
 * its layer under its own name. The root must come first, since the currency bar, the toasts and
 * the loading display are attached to it. All of it draws on the scene's own copy of the assets.
 */
#include "screens/Scene/MenuScene.h"

#include "platform/Core/Prefab.h"
#include "platform/Core/World.h"
#include "platform/UI/Canvas.h"
#include "platform/UI/GraphicRaycaster.h"
#include "profile/Sorvane/UI/TapToClose.h"
#include "screens/Scene/Templates/CharacterChamberTemplate.h"
#include "screens/Scene/Templates/CurrencyBarTemplate.h"
#include "screens/Scene/Templates/MenuMusicTemplate.h"
#include "screens/Scene/Templates/ToastTemplate.h"
#include "screens/Scene/Templates/TopLoadingTemplate.h"
#include "screens/Scene/Templates/TutorialOverlayTemplate.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Popups/PopupCloser.h"
#include "view_framework/Folder/TemplateAsset.h"

namespace Screens {

using Keltonar::Vantrel::KView;
using Keltonar::Vantrel::KViewLayer;

namespace {

KViewLayer* AddLayer(engine::Transform* root, const char* name, bool allowEmpty, bool allowStack) {
    auto* layer = KView::CreateRectTransform(name, root)->AddComponent<KViewLayer>();
    // Set right after the component is added, which the constructor's creation batch allows: the
    // layer has not woken yet.
    layer->allowEmpty = allowEmpty;
    layer->allowStack = allowStack;
    return layer;
}

}  // namespace

MenuScene::MenuScene() : MenuScene(Settings()) {}

// Copies the given assets, or makes the default ones when there are none. The copy is shallow, so
// the hubs inside remain shared with the caller.
MenuScene::MenuScene(Settings settings)
    : _assets(settings.assets ? *settings.assets : MenuAssets::CreateDefault()) {
    // CloseMethod is static, so this applies to every TapToClose and not just to those of this
    // scene; the setting lets a caller leave it alone.
    if (settings.installPopupClose) Sorvane::UI::TapToClose::CloseMethod = &PopupCloser::HideTopPopup;
    // Comes before the building steps, so that a builder looking up an element by name can find
    // it.
    RegisterElements(settings.elements);
    // Everything wakes once the whole menu is there, each component with its references set.
    engine::CreationBatch batch;
    BuildViewRoot(settings);
    _currencyBar = CurrencyBarTemplate::Build(_root->transform(), _assets);
    _toasts = ToastTemplate::BuildHost(_root->transform());
    _topLoading = TopLoadingTemplate::Build(_root->transform());
    _overlay = TutorialOverlayTemplate::Build();
    _characterChamber = CharacterChamberTemplate::Build(_assets);
    _connectionChecker = engine::GameObject::Create("NetworkConnectionChecker")
                             ->AddComponent<Startup::NetworkConnectionChecker>();
    BuildMusic();
}

void MenuScene::BuildMusic() {
    // Neither source plays by itself: the screens start the music, the song list the previews.
    _menuMusic = MenuMusicTemplate::Build(MusicName, nullptr, _assets);

    engine::GameObject* previews = engine::GameObject::Create("SongPreviewPlayer");
    auto* previewSource = previews->AddComponent<engine::AudioSource>();
    previewSource->setPlayOnAwake(false);
    _songPreviewPlayer = previews->AddComponent<SongPreviewPlayer>();
    // The references can be filled in after AddComponent because BuildMusic runs inside the
    // constructor's batch, before the player wakes.
    _songPreviewPlayer->_previewAudioSource = previewSource;
    _songPreviewPlayer->_gameFlowController = _assets.gameFlowController;
    // The same player the screens start, so a preview ducks the music that is actually running.
    _songPreviewPlayer->_bgmPlayer = _menuMusic.get();
}

void MenuScene::RegisterElements(const std::vector<MenuViewTemplate>& elements) const {
    for (const MenuViewTemplate& element : elements)
        Register(element.name, element.build);
}

void MenuScene::Register(const std::string& name, const MenuViewTemplate::Builder& build) const {
    // The builder and the assets are captured by value, because a registered template can outlive
    // this scene. A pointer replaced in _assets afterwards does not reach templates registered
    // earlier, while changes inside a shared hub do.
    engine::Prefabs::Register(name,
                              [build, assets = _assets](engine::GameObject& root) { build(root, assets); });
}

void MenuScene::BuildViewRoot(const Settings& settings) {
    _root = engine::GameObject::Create(RootName);
    UiBuilder::Stretch(*_root);
    _root->AddComponent<engine::ui::Canvas>();
    _root->AddComponent<engine::ui::GraphicRaycaster>();
    // Screens do not stack and the settings decide whether their layer may be empty; popups may do
    // both.
    _screenLayer = AddLayer(_root->transform(), KView::LAYER_SCREEN, settings.screensMayBeEmpty, false);
    _popupLayer = AddLayer(_root->transform(), KView::LAYER_POPUP, true, true);
    // Needs both layers in place, as Catalogue writes into their folders.
    for (const MenuViewTemplate& view : settings.views)
        Catalogue(view);
    _view = _root->AddComponent<KView>();
    _view->_viewLayers = {_screenLayer.get(), _popupLayer.get()};
}

void MenuScene::Catalogue(const MenuViewTemplate& view) const {
    // Two names are in play: the prefab is registered under the template name, while the layer's
    // folder lists it under the plain view name.
    const std::string templateName = TemplateName(view.name);
    Register(templateName, view.build);
    // Whatever is not marked as a screen lands in the popup layer.
    KViewLayer* layer = view.layer == MenuLayer::Screen ? _screenLayer.get() : _popupLayer.get();
    layer->views->assets.emplace_back(view.name,
                                      Keltonar::Vantrel::TemplateAsset::Create(engine::Prefab(templateName)));
}

}  // namespace Screens
