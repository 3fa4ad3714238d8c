/*
 * Builds the loading spinner as an outer object with the component and an inner "Content" that
 * holds everything visible.
 */
#include "screens/Scene/Templates/TopLoadingTemplate.h"

#include "platform/UI/Image.h"
#include "screens/Scene/UiBuilder.h"

namespace Screens {

TopLoading* TopLoadingTemplate::Build(engine::Transform* parent) {
    engine::GameObject* object = UiBuilder::Child(parent, "TopLoading");
    auto* spinner = object->AddComponent<TopLoading>();
    engine::GameObject* content = UiBuilder::Child(object->transform(), "Content");
    // The image covers "Content" with black at 40 percent opacity, dimming the menu behind the
    // spinner.
    content->AddComponent<engine::ui::Image>()->setColor({0, 0, 0, 0.4f});
    UiBuilder::Picture(content->transform(), "Spinner", {160, 160});
    spinner->_content = content;
    return spinner;
}

}  // namespace Screens
