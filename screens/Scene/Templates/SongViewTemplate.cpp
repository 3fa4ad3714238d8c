/*
 * Builds one song row and also makes copies of it for the popups. Build wires the view to its
 * parts and ties the unlock button to the row's state, so later changes to _vs show or hide it
 * with no call from outside. Instantiate goes through the prefab of the same name and then sets
 * the object's name and view-only flag.
 */
#include "screens/Scene/Templates/SongViewTemplate.h"

#include "platform/Core/Prefab.h"
#include "screens/Scene/Templates/ResourceItemViewTemplate.h"
#include "screens/Scene/UiBuilder.h"

namespace Screens {

void SongViewTemplate::Build(engine::GameObject& root, const MenuAssets& /*assets*/) {
    root.AddComponent<engine::RectTransform>()->setSizeDelta({860, 200});
    engine::Transform* row = root.transform();
    auto* view = root.AddComponent<SongView>();
    // The order fixes the numbers: "Unlocked" is 0 and "Locked" is 1. The handler at the end of
    // Build compares against that 1.
    view->_vs = UiBuilder::States(&root, {"Unlocked", "Locked"});
    view->_selectButton = UiBuilder::Button(row, "SelectButton", "Select", {300, 50});
    view->_coverImage = UiBuilder::Picture(row, "Cover", {160, 160}, {-340, 0});
    view->_title = UiBuilder::Label(row, "Title", "", {420, 60}, {-40, 50});
    view->_artist = UiBuilder::Label(row, "Artist", "", {420, 50}, {-40, 0});
    view->_bestScore = UiBuilder::Label(row, "BestScore", "", {200, 50}, {-140, -60});
    view->_vsDifficulty = UiBuilder::States(UiBuilder::Child(row, "Difficulty", {160, 50}, {60, -60}),
                                            {"Easy", "Normal", "Hard"});
    view->_vsSelected = UiBuilder::States(UiBuilder::Child(row, "Selected"), {"Default", "Selected"});

    engine::ui::Button* preview = UiBuilder::Button(row, "PreviewButton", "Preview", {300, -50});
    view->_previewButton = preview;
    engine::ui::Image* loading = UiBuilder::Picture(preview->transform(), "Loading", {320, 110});
    // A filled image can be drawn in part, which is what lets it show loading progress.
    loading->setType(engine::ui::Image::Type::Filled);
    loading->gameObject()->SetActive(false);
    view->_previewLoadingProgress = loading;
    view->_previewGlow = UiBuilder::Picture(row, "PreviewGlow", {860, 200})->gameObject();
    view->_previewGlow->SetActive(false);
    // The spectrum has the same place as "BestScore", (-140, -60), so it starts switched off and
    // leaves the score readable.
    view->_previewSpectrum = UiBuilder::Child(row, "PreviewSpectrum", {200, 60}, {-140, -60});
    view->_previewSpectrum->SetActive(false);

    engine::ui::Button* unlock = UiBuilder::Button(row, "UnlockButton", "Unlock", {100, -50});
    view->_unlockButton = unlock;
    // The price is a child of the button, so switching the button off hides both.
    view->_unlockCost = ResourceItemViewTemplate::BuildList(unlock->transform(), "UnlockCost")
                            ->GetComponent<ResourceItemViewList>();
    // Only a locked row shows its unlock button and price.
    unlock->gameObject()->SetActive(false);
    // The handler runs on a change of state, which is why the button is switched off beforehand to
    // suit state 0. Going to 1 shows it and going back to 0 hides it. The captured Ref is tested
    // first, since the button's object may be gone by the time the state changes.
    view->_vs->onStateChanged += engine::Delegate<int>::Owned(
        view->_vs.get(), [unlockObject = engine::Ref<engine::GameObject>(unlock->gameObject())](int state) {
            if (unlockObject) unlockObject->SetActive(state == 1);
        });
}

// Returns null when the prefab yields no object, so callers test the result before using it. The
// prefab must carry a SongView, which Build adds, because the flag is written to it directly.
SongView* SongViewTemplate::Instantiate(engine::Transform* parent, const std::string& name, bool viewOnly) {
    engine::GameObject* object = engine::Instantiate(engine::Prefab(Name), parent);
    if (!object) return nullptr;
    object->setName(name);
    auto* view = object->GetComponent<SongView>();
    view->ViewOnly = viewOnly;
    return view;
}

}  // namespace Screens
