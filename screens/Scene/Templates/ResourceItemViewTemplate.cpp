/*
 * Builds a single resource cell and, separately, a list that produces its items from such a cell.
 * The list instantiates the cell's prefab once as a hidden template and gives its component that
 * template and a container for the items.
 */
#include "screens/Scene/Templates/ResourceItemViewTemplate.h"

#include "platform/Core/Prefab.h"
#include "platform/UI/Animator.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Common/ResourceItemView.h"
#include "screens/UI/Common/ResourceItemViewList.h"

namespace Screens {

void ResourceItemViewTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    // The rectangle is added and sized by hand to 180 by 220, the same size as the background
    // picture.
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->setSizeDelta({180, 220});
    auto* view = root.AddComponent<ResourceItemView>();
    view->_resourceItemHub = assets.resourceItemHub;
    view->_background = UiBuilder::Picture(root.transform(), "Background", {180, 220});
    view->_icon = UiBuilder::Picture(root.transform(), "Icon", {140, 140}, {0, 20});
    view->_amount = UiBuilder::Label(root.transform(), "Amount", "", {180, 50}, {0, -80});
    view->_frameDefaultHead =
        UiBuilder::Picture(root.transform(), "FrameDefaultHead", {100, 100}, {0, 20})->gameObject();
    view->_avatarBadge =
        UiBuilder::Picture(root.transform(), "AvatarBadge", {40, 40}, {60, 80})->gameObject();
    // Both extras start hidden, so a plain cell shows just background, icon and texts until the
    // view turns them on.
    view->_frameDefaultHead->SetActive(false);
    view->_avatarBadge->SetActive(false);
    view->_title = UiBuilder::Label(root.transform(), "Title", "", {180, 40}, {0, 100});
    auto* animator = root.AddComponent<engine::Animator>();
    animator->AddState("Idle", 1, true);
    animator->AddState("Appear", 0.3f);
    animator->AddState("Disappear", 0.3f);
    view->_animator = animator;
}

engine::GameObject* ResourceItemViewTemplate::BuildList(engine::Transform* parent, const char* name) {
    engine::GameObject* listObject = UiBuilder::Child(parent, name, {800, 260});
    auto* list = listObject->AddComponent<ResourceItemViewList>();
    engine::GameObject* content = UiBuilder::Child(listObject->transform(), "Content");
    // The template is placed beside "Content" and not inside it, so the container starts empty and
    // the template is not counted among its children.
    engine::GameObject* cell = engine::Instantiate(engine::Prefab(Name), listObject->transform());
    // If the prefab yields nothing, the list is still returned with its container but without an
    // item template, so callers get a valid object either way.
    if (cell) {
        cell->setName("ItemTemplate");
        cell->SetActive(false);
        list->itemTemplate = cell->GetComponent<ResourceItemView>();
    }
    list->container = content->transform();
    return listObject;
}

}  // namespace Screens
