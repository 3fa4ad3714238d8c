/*
 * Builds a default set of menu assets out of the live-content records and generated pictures.
 * CreateDefault makes the hubs one after another and fills their folders through two helpers,
 * which skip empty and repeated names. The resource item hub and the match flow come last because
 * they are given the hubs made before them, so all of them refer to the same objects.
 */
#include "screens/Scene/MenuAssets.h"

#include "platform/Core/GameObject.h"
#include "platform/Core/Prefab.h"
#include "platform/Rendering/Material.h"
#include "platform/Rendering/SkinnedMeshRenderer.h"
#include "platform/Rendering/Texture2D.h"
#include "profile/Config/BalancyDataBinding.h"

namespace Screens {

namespace {

// Two records that share a name get one entry, made for the first of them.
void Package(Keltonar::Vantrel::AssetFolder& folder, const std::string& name) {
    if (!name.empty() && !folder.Has(name)) folder.assets.emplace_back(name, MenuAssets::Picture(name));
}

// The dancer's stage model, drawn with the material every dancer shares; it sways as on the match stage
// until a menu switches that off.
void PackageModel(DancerHub& hub, const std::string& resourceId,
                  const std::shared_ptr<engine::Material>& material) {
    // Runs before the registration, so a second dancer with the same resource id does not register
    // the template again.
    if (resourceId.empty() || hub.modelFolder().Has(resourceId)) return;
    const std::string name = MenuAssets::ModelName(resourceId);
    // The builder holds its own reference to the material, which therefore lives on after
    // CreateDefault returns. For resource id "fox" the template is registered as "dancer.fox",
    // while the folder entry below is keyed by plain "fox".
    engine::Prefabs::Register(name, [material](engine::GameObject& root) {
        auto* body =
            engine::GameObject::Create("Body", root.transform())->AddComponent<engine::SkinnedMeshRenderer>();
        body->setSharedMaterial(material);
    });
    hub.modelFolder().assets.emplace_back(resourceId,
                                          Keltonar::Vantrel::TemplateAsset::Create(engine::Prefab(name)));
}

}  // namespace

// Each call makes a new texture and sprite, so two pictures of the same name are still separate
// objects.
std::shared_ptr<engine::Sprite> MenuAssets::Picture(const std::string& name) {
    return engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f},
                                  100.0f, {0, 0, 0, 0}, name);
}

MenuAssets MenuAssets::CreateDefault() {
    MenuAssets assets;
    assets.avatarHub = std::make_shared<AvatarHub>();
    for (const auto& avatar : BalancyDataBinding::Avatars()) {
        if (avatar) Package(assets.avatarHub->avatarFolder(), avatar->Id);
    }
    assets.frameHub = std::make_shared<FrameHub>();
    for (const auto& frame : BalancyDataBinding::Frames()) {
        if (frame) Package(assets.frameHub->frameFolder(), frame->Id);
    }
    assets.dancerHub = std::make_shared<DancerHub>();
    // One material object serves all the models: a change made to it later shows on every dancer
    // that uses it.
    auto dancerMaterial = std::make_shared<engine::Material>("Dancer", "DancerMaterial");
    dancerMaterial->SetFloat("_Plant", 1);
    dancerMaterial->EnableKeyword("PLANT_SWAY");
    for (const auto& dancer : BalancyDataBinding::Dancers()) {
        if (!dancer) continue;
        // The picture and the model share the resource id as their key; a dancer without one gets
        // neither.
        Package(assets.dancerHub->imageFolder(), dancer->ResourceId);
        PackageModel(*assets.dancerHub, dancer->ResourceId, dancerMaterial);
    }
    assets.resourceItemHub = std::make_shared<ResourceItemHub>();
    assets.resourceItemHub->setAvatarHub(assets.avatarHub);
    assets.resourceItemHub->setFrameHub(assets.frameHub);
    assets.resourceItemHub->setDancerHub(assets.dancerHub);
    for (const char* icon : {"coin", "gem", "exp", "removeads", "premiumpass"})
        Package(assets.resourceItemHub->currencyIconFolder(), icon);
    // No rarity is passed along with the pictures, so their order, from common to legendary, has
    // to be kept.
    assets.resourceItemHub->setBackgroundByRarity(
        {Picture("bg_common"), Picture("bg_rare"), Picture("bg_epic"), Picture("bg_legendary")});
    assets.resourceItemHub->setDefaultBackground(Picture("bg_default"));
    assets.popupTransition = std::make_shared<PopupZoomTransition>();
    assets.gameFlowController = std::make_shared<MatchFlow::GameFlowController>();
    assets.gameFlowController->_dancerHub = assets.dancerHub;
    return assets;
}

}  // namespace Screens
