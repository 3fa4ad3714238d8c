/*
 * Builds the tutorial overlay as an object of its own with its own canvas, and returns the
 * component for the caller to drive. Everything visible hangs under "Content": the dim layer, the
 * focus and activate areas, and the message bubble. The focus button is a child of the focus area,
 * so it follows when that area is moved to a target.
 */
#include "screens/Scene/Templates/TutorialOverlayTemplate.h"

#include "platform/UI/Canvas.h"
#include "platform/UI/GraphicRaycaster.h"
#include "screens/Scene/UiBuilder.h"

namespace Screens {

TutorialOverlay* TutorialOverlayTemplate::Build() {
    engine::GameObject* root = engine::GameObject::Create("TutorialOverlay");
    UiBuilder::Stretch(*root);
    // Sorting order 100 puts the overlay in front of canvases with a lower order.
    root->AddComponent<engine::ui::Canvas>()->setSortingOrder(100);
    // A canvas of its own needs its own raycaster, or the focus button and the bubble would get no
    // taps.
    root->AddComponent<engine::ui::GraphicRaycaster>();
    auto* overlay = root->AddComponent<TutorialOverlay>();
    engine::GameObject* content = UiBuilder::Child(root->transform(), "Content");
    overlay->_content = content;
    auto* dim = UiBuilder::Child(content->transform(), "DimLayer")->AddComponent<engine::ui::Image>();
    dim->setColor({0, 0, 0, 0.7f});
    overlay->_dimLayer = dim->gameObject();
    engine::GameObject* focus = UiBuilder::Child(content->transform(), "FocusArea", {200, 200});
    overlay->_focusArea = focus->GetComponent<engine::RectTransform>();
    engine::GameObject* focusButton = UiBuilder::Child(focus->transform(), "FocusButton");
    // The image gives the focus button something for a tap to hit.
    focusButton->AddComponent<engine::ui::Image>();
    overlay->_focusButton = focusButton->AddComponent<engine::ui::Button>();
    overlay->_activateArea = UiBuilder::Child(content->transform(), "ActivateArea", {200, 200})
                                 ->GetComponent<engine::RectTransform>();
    overlay->_activateEffect =
        UiBuilder::Picture(content->transform(), "ActivateEffect", {260, 260})->gameObject();
    overlay->_unmaskedObject = UiBuilder::Child(content->transform(), "UnmaskedObject");
    engine::GameObject* bubble = UiBuilder::Child(content->transform(), "NpcMessage", {900, 300}, {0, -600});
    bubble->AddComponent<engine::ui::Image>();
    // The bubble as a whole is the button, so a tap anywhere on it counts.
    overlay->_npcMessageButton = bubble->AddComponent<engine::ui::Button>();
    overlay->_npcMessageText = UiBuilder::Label(bubble->transform(), "Text", "", {860, 260});
    auto* animator = bubble->AddComponent<engine::Animator>();
    animator->AddState("Hidden", 1, true);
    animator->AddState("Shown", 1, true);
    // One flag, "Showing", drives both directions: true leads to "Shown", false back to "Hidden".
    // The last argument is false because these switches follow the flag and do not wait for a
    // state to end.
    animator->AddTransition({"Hidden", "Shown", {{engine::Animator::Condition::Mode::If, "Showing"}}, false});
    animator->AddTransition(
        {"Shown", "Hidden", {{engine::Animator::Condition::Mode::IfNot, "Showing"}}, false});
    overlay->_npcMessageAnimator = animator;
    auto* hint =
        UiBuilder::Label(bubble->transform(), "TapToContinue", "Tap to continue", {400, 50}, {250, -120})
            ->gameObject()
            ->AddComponent<engine::ui::VisualState>();
    // The hint has its own state, apart from the bubble's animator, so a message can be shown with
    // or without it.
    hint->setStateNames({"Off", "On"});
    overlay->_vsTapToContinue = hint;
    return overlay;
}

}  // namespace Screens
