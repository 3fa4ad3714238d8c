/*
 * Creates dancer models for the menus and switches off their plant sway. Spawn goes from id to
 * config record to hub model to instance, and gives null as soon as one step fails.
 */
#include "screens/UI/Showcase/MenuDancerModel.h"

#include "platform/Core/Prefab.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/SkinnedMeshRenderer.h"
#include "profile/Config/BalancyDataBinding.h"

namespace Screens {

engine::GameObject* MenuDancerModel::Spawn(DancerHub* hub, const std::string& dancerId,
                                           engine::Transform* parent) {
    const auto dancer = BalancyDataBinding::GetDancer(dancerId);
    if (!dancer || !hub) return nullptr;
    const auto modelTemplate = hub->LoadModel(*dancer);
    if (!modelTemplate) return nullptr;
    engine::GameObject* model = engine::Instantiate(modelTemplate->prefab, parent);
    if (!model) return nullptr;
    // Sets the local transform explicitly, so the model sits at its parent's origin whatever the
    // prefab's root holds; {1, 0, 0, 0} is the identity rotation, w first.
    model->transform()->setLocalPosition({0, 0, 0});
    model->transform()->setLocalRotation({1, 0, 0, 0});
    model->transform()->setLocalScale({1, 1, 1});
    ApplyMenuLook(model);
    return model;
}

void MenuDancerModel::ApplyMenuLook(engine::GameObject* model) {
    if (!model) return;
    const auto* body = model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (!body) return;
    // The change goes to the shared material, so it outlives this model and reaches others using
    // it.
    const auto material = body->sharedMaterial();
    if (!material) return;
    material->SetFloat(PlantProperty, 0);
    material->DisableKeyword(PlantSwayKeyword);
}

}  // namespace Screens
