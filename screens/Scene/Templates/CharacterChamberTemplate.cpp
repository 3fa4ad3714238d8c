/*
 * Builds the 3D set for showing a dancer: a root with an empty content node, a camera and a light,
 * all wired into the CharacterChamber it returns. Moving the root moves the whole set, since the
 * rest are its children.
 */
#include "screens/Scene/Templates/CharacterChamberTemplate.h"

#include "platform/Core/GameObject.h"

namespace Screens {

CharacterChamber* CharacterChamberTemplate::Build(const MenuAssets& assets) {
    engine::GameObject* root = engine::GameObject::Create("CharacterChamber");
    // Far from the menu's canvas, so nothing of the set is hit by the interface's pointer.
    root->transform()->setPosition({0, -500, 0});
    auto* chamber = root->AddComponent<CharacterChamber>();
    chamber->_dancerHub = assets.dancerHub;
    chamber->_content = engine::GameObject::Create("Content", root->transform())->transform();
    engine::GameObject* camera = engine::GameObject::Create("Camera", root->transform());
    // Local to the root, so the camera stands at (0, -499, -4) in the world.
    camera->transform()->setLocalPosition({0, 1, -4});
    auto* view = camera->AddComponent<engine::Camera>();
    // The camera is kept from being the main one, which stays with the rest of the scene.
    view->isMain = false;
    view->depth = 1;
    chamber->_camera = view;
    engine::GameObject* light = engine::GameObject::Create("Light", root->transform());
    // glm::quat takes Euler angles in radians, hence the conversion from 50 and -30 degrees.
    light->transform()->setLocalRotation(glm::quat(glm::radians(engine::Vector3{50, -30, 0})));
    chamber->_light = light->AddComponent<engine::Light>();
    return chamber;
}

}  // namespace Screens
