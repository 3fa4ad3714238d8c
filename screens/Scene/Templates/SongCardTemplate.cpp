/*
 * Builds the song card: a background, a cover with two extra images for rolling, four text lines
 * and an animator, all handed to the SongCard component on the root. Build only forwards to
 * BuildCard, which does the work without menu assets. Texts start empty, so the card shows no song
 * until its view is filled.
 */
#include "screens/Scene/Templates/SongCardTemplate.h"

#include "platform/UI/Animator.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Common/SongCard.h"

namespace Screens {

void SongCardTemplate::Build(engine::GameObject& root, const MenuAssets& /*assets*/) {
    BuildCard(root);
}

void SongCardTemplate::BuildCard(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->setSizeDelta({600, 800});
    engine::Transform* card = root.transform();
    auto* view = root.AddComponent<SongCard>();
    view->_bg = UiBuilder::Picture(card, "Background", {600, 800});
    // The sprites are kept as a plain list, so their order, easy, normal, hard, is what tells them
    // apart. Keep it when adding or replacing art.
    view->_bgSprites = {MenuAssets::Picture("card_easy"), MenuAssets::Picture("card_normal"),
                        MenuAssets::Picture("card_hard")};
    engine::GameObject* frame = UiBuilder::Child(card, "CoverFrame", {400, 400}, {0, 120});
    view->_coverImageContainer = frame->GetComponent<engine::RectTransform>();
    view->_coverImage = UiBuilder::Picture(frame->transform(), "Cover", {400, 400});
    // Pairing each name with the address of its field lets one body set up both images. They start
    // switched off, so "Cover" is the one picture showing in the frame at first.
    for (auto [name, image] :
         {std::pair{"Rolling1", &view->_rollingImage1}, std::pair{"Rolling2", &view->_rollingImage2}}) {
        engine::ui::Image* rolling = UiBuilder::Picture(frame->transform(), name, {400, 400});
        rolling->gameObject()->SetActive(false);
        *image = rolling;
    }
    view->_title = UiBuilder::Label(card, "Title", "", {560, 60}, {0, -160});
    view->_artist = UiBuilder::Label(card, "Artist", "", {560, 50}, {0, -220});
    view->_difficulty = UiBuilder::Label(card, "Difficulty", "", {560, 50}, {0, -280});
    view->_bpm = UiBuilder::Label(card, "Bpm", "", {560, 50}, {0, -340});
    auto* animator = root.AddComponent<engine::Animator>();
    // Three states of 0.3 s with no transitions between them: nothing in this setup leads from one
    // to the next, so they have to be started by name.
    animator->AddState(SongCard::StartState, 0.3f);
    animator->AddState(SongCard::FadeInState, 0.3f);
    animator->AddState(SongCard::FadeOutState, 0.3f);
    view->_shuffleAnimator = animator;
}

}  // namespace Screens
