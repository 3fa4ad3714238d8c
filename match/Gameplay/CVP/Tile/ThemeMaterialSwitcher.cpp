/*
 * Sets one of two shared materials on the renderer, chosen by the current theme id. This happens
 * on Awake and when a renderer is assigned; a later change of the id shows only after another
 * ApplyThemeMaterial call.
 */
#include "match/Gameplay/CVP/Tile/ThemeMaterialSwitcher.h"

#include "game_settings/Gameplay/GameConfig.h"

namespace Match {

ThemeMaterialSwitcher::ThemeMaterialSwitcher(engine::MeshRenderer* renderer,
                                             std::shared_ptr<engine::Material> themeBlackMaterial,
                                             std::shared_ptr<engine::Material> themeWhiteMaterial)
    : _meshRenderer(renderer),
      _themeBlackMaterial(std::move(themeBlackMaterial)),
      _themeWhiteMaterial(std::move(themeWhiteMaterial)) {}

void ThemeMaterialSwitcher::Awake() {
    ApplyThemeMaterial();
}

void ThemeMaterialSwitcher::SetRenderer(engine::MeshRenderer* renderer) {
    _meshRenderer = renderer;
    ApplyThemeMaterial();
}

void ThemeMaterialSwitcher::ApplyThemeMaterial() {
    engine::MeshRenderer* renderer = _meshRenderer.get();
    // A default-constructed switcher has no renderer until SetRenderer, which applies the material
    // itself.
    if (!renderer) return;
    renderer->setSharedMaterial(GameSettings::GameConfig::ThemeId == 1 ? _themeWhiteMaterial
                                                                       : _themeBlackMaterial);
}

}  // namespace Match
