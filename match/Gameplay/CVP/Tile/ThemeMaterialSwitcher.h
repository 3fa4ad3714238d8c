#pragma once

#include <memory>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/MeshRenderer.h"

namespace Match {

// Gives a tile's renderer the material of the colour theme: white for theme 1, black for any other.
class ThemeMaterialSwitcher : public engine::Behaviour {
public:
    ThemeMaterialSwitcher() = default;
    ThemeMaterialSwitcher(engine::MeshRenderer* renderer,
                          std::shared_ptr<engine::Material> themeBlackMaterial,
                          std::shared_ptr<engine::Material> themeWhiteMaterial);

    void ApplyThemeMaterial();
    void SetRenderer(engine::MeshRenderer* renderer);
    engine::MeshRenderer* meshRenderer() const { return _meshRenderer.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    std::shared_ptr<engine::Material> _themeBlackMaterial;
    std::shared_ptr<engine::Material> _themeWhiteMaterial;
};

}  // namespace Match
