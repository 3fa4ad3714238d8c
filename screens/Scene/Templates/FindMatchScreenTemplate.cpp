/*
 * Builds the matchmaking screen in two phases: the widgets are created first and kept in locals,
 * then the screen component is added and given all of them. The song card and the participants'
 * bars come from other templates, and the rest is made here.
 */
#include "screens/Scene/Templates/FindMatchScreenTemplate.h"

#include <string>

#include "platform/Audio/AudioSource.h"
#include "screens/Scene/Templates/CurrencyBarTemplate.h"
#include "screens/Scene/Templates/SongCardTemplate.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Screens/FindMatchScreen.h"

namespace Screens {

void FindMatchScreenTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    root.AddComponent<engine::ui::Image>();
    engine::GameObject* card = engine::GameObject::Create("SongCard", root.transform());
    SongCardTemplate::Build(*card, assets);
    const char* names[] = {"Player", "Bot1", "Bot2"};
    std::vector<engine::Ref<UserBar>> bars;
    std::vector<engine::Ref<engine::Transform>> marks;
    for (int i = 0; i < 3; ++i) {
        // Slots stack downwards in steps of 180, at y -300, -480 and -660; being 160 high, they
        // keep a gap of 20.
        engine::GameObject* slot =
            UiBuilder::Child(root.transform(), std::string(names[i]) + "Slot", {420, 160},
                             {0, -300.0f - 180.0f * static_cast<float>(i)});
        // Bar and mark are appended in the same pass, so entry i of both lists belongs to the same
        // slot; an early exit between the two would break that pairing.
        bars.emplace_back(CurrencyBarTemplate::BuildUserBar(slot->transform(), names[i], assets, false));
        marks.emplace_back(
            UiBuilder::Picture(slot->transform(), "Searching" + std::to_string(i), {140, 140})->transform());
    }
    engine::GameObject* bottom = UiBuilder::Child(root.transform(), "BottomBar", {1080, 200}, {0, -860});
    engine::ui::Button* cancel = UiBuilder::Button(bottom->transform(), "Cancel", "Cancel");
    // Both labels have the same text, size and position, and they travel in one list so the screen
    // can treat them together.
    std::vector<engine::Ref<engine::ui::Text>> labels = {
        UiBuilder::Label(root.transform(), "Matching", "matching", {600, 80}, {0, 800}),
        UiBuilder::Label(root.transform(), "MatchingShadow", "matching", {600, 80}, {0, 800})};
    auto* music = UiBuilder::Child(root.transform(), "LobbyMusic")->AddComponent<engine::AudioSource>();

    // Wired before the screen wakes, so it finds its cancel button.
    auto* screen = root.AddComponent<FindMatchScreen>();
    screen->_songCard = card->GetComponent<SongCard>();
    // The three lists are moved into the screen, so the locals must not be read after this.
    screen->_userBars = std::move(bars);
    screen->_vfxLoading = std::move(marks);
    screen->_bottomBar = bottom;
    screen->_cancelButton = cancel;
    screen->_textMatchmaking = std::move(labels);
    screen->_audioSourceBgm = music;
    screen->_gameFlowController = assets.gameFlowController;
}

}  // namespace Screens
