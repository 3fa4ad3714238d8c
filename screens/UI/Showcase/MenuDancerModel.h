#pragma once

#include <string>

#include "platform/Core/GameObject.h"
#include "platform/Core/Transform.h"
#include "profile/AssetHubs/DancerHub.h"

namespace Screens {

// A dancer's stage model as the menus show it. Dancers sway their plants on the match stage and stand
// still in the menus; the switch is made on the shared material of the model's first skinned mesh
// renderer, so it holds for every model using that material.
class MenuDancerModel final {
public:
    static constexpr const char* PlantProperty = "_Plant";
    static constexpr const char* PlantSwayKeyword = "PLANT_SWAY";

    // The live dancer's model under parent, at its origin, facing front, unscaled, in the menu look; null
    // for an unknown dancer or one the hub has no model for.
    static engine::GameObject* Spawn(DancerHub* hub, const std::string& dancerId, engine::Transform* parent);
    // Nothing for a model without a skinned mesh renderer or material.
    static void ApplyMenuLook(engine::GameObject* model);
};

}  // namespace Screens
