/*
 * Builds the song list popup, where a song or a shuffle option is chosen. Option makes the shuffle
 * choices and BuildSongs the scrolling list; Build places them on two tab pages and shows the
 * current choice above the tabs. The same two row types serve both uses, with a view-only flag
 * separating the current choice from the rows that can be picked. The popup component ends up
 * holding the back button, both current views, the tabs, the options and the list.
 */
#include "screens/Scene/Templates/SongListPopupTemplate.h"

#include <optional>

#include "platform/UI/ScrollRect.h"
#include "profile/Sorvane/UI/TabControl.h"
#include "screens/Scene/Templates/SongViewTemplate.h"
#include "screens/Scene/UiBuilder.h"
#include "screens/UI/Popups/SongListPopup.h"

namespace Screens {
namespace {

// A shuffle option: any difficulty without one.
RandomSongView* Option(engine::Transform* parent, const char* name,
                       std::optional<LiveContent::SongDifficulty> difficulty, engine::Vector2 position,
                       bool viewOnly) {
    engine::GameObject* object = UiBuilder::Child(parent, name, {800, 160}, position);
    object->AddComponent<engine::ui::Image>();
    auto* view = object->AddComponent<RandomSongView>();
    view->ViewOnly = viewOnly;
    // Without a difficulty, AllRandom is true and Difficulty falls back to Easy just to hold some
    // value. Code reading the view has to test AllRandom first, or "any difficulty" would look
    // like "easy".
    view->AllRandom = !difficulty;
    view->Difficulty = difficulty.value_or(LiveContent::SongDifficulty::Easy);
    // "Any" comes first here, so "Easy" is state 1. In the song row's own difficulty list, which
    // has no "Any", it is state 0.
    view->_vsDifficulty = UiBuilder::States(UiBuilder::Child(object->transform(), "Difficulty"),
                                            {"Any", "Easy", "Normal", "Hard"});
    view->_vsSelected =
        UiBuilder::States(UiBuilder::Child(object->transform(), "Selected"), {"Default", "Selected"});
    // A view-only option gets no Button component at all, and its _selectButton is left
    // unassigned.
    if (!viewOnly) view->_selectButton = object->AddComponent<engine::ui::Button>();
    return view;
}

SongViewList* BuildSongs(engine::Transform* page, const MenuAssets& assets) {
    engine::GameObject* songs = UiBuilder::Child(page, "Songs", {900, 1100}, {0, -60});
    auto* scroll = songs->AddComponent<engine::ui::ScrollRect>();
    scroll->setHorizontal(false);
    engine::GameObject* viewport = UiBuilder::Child(songs->transform(), "Viewport");
    engine::GameObject* content = UiBuilder::Child(viewport->transform(), "Content");
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    // Anchors at both top corners and a pivot at the top edge make the content hang from the top
    // of the viewport and extend downwards. A width delta of 0 means exactly the viewport's width,
    // while 2400 is the height, as both vertical anchors are equal.
    contentRect->setAnchorMin({0, 1});
    contentRect->setAnchorMax({1, 1});
    contentRect->setPivot({0.5f, 1});
    contentRect->setSizeDelta({0, 2400});
    scroll->setViewport(viewport->GetComponent<engine::RectTransform>());
    scroll->setContent(contentRect);

    auto* list = songs->AddComponent<SongViewList>();
    list->_scrollRect = scroll;
    list->_transition = assets.popupTransition;
    list->container = content->transform();
    // The template row sits under "Songs", outside the scrolled content, and is switched off so
    // that it is not seen as a song. Instantiate can return null, and then the list is left
    // without an itemTemplate.
    if (SongView* row = SongViewTemplate::Instantiate(songs->transform(), "SongTemplate", false)) {
        row->gameObject()->SetActive(false);
        list->itemTemplate = row;
    }
    return list;
}

}  // namespace

void SongListPopupTemplate::Build(engine::GameObject& root, const MenuAssets& assets) {
    UiBuilder::ViewRoot(root);
    engine::Transform* panel = UiBuilder::PopupFrame(root, {960, 1800});
    auto* popup = root.AddComponent<SongListPopup>();
    popup->transition = assets.popupTransition;
    popup->_gameFlowController = assets.gameFlowController;
    UiBuilder::Label(panel, "Title", "Songs", {600, 90}, {0, 840});
    popup->_backButton = UiBuilder::Button(panel, "BackButton", "Back", {-380, 840});
    // The current song and the current shuffle option share one spot, (0, 660), as alternatives to
    // each other. The song row's position is set afterwards because Instantiate takes none, and it
    // is guarded because the row can be null.
    popup->_currentSongView = SongViewTemplate::Instantiate(panel, "CurrentSong", true);
    popup->_currentRandomSongView = Option(panel, "CurrentRandom", std::nullopt, {0, 660}, true);
    if (popup->_currentSongView)
        popup->_currentSongView->GetComponent<engine::RectTransform>()->setAnchoredPosition({0, 660});

    engine::GameObject* tabsObject = UiBuilder::Child(panel, "Tabs", {960, 1400}, {0, -140});
    auto* tabs = tabsObject->AddComponent<Sorvane::UI::TabControl>();
    engine::GameObject* shuffle =
        UiBuilder::Child(tabsObject->transform(), "ShufflePage", {960, 1200}, {0, -100});
    engine::GameObject* list = UiBuilder::Child(tabsObject->transform(), "ListPage", {960, 1200}, {0, -100});
    // Tabs and pages are matched by position: "ShuffleTab" with the shuffle page, "ListTab" with
    // the list page. Reorder both calls together.
    tabs->SetTabs({UiBuilder::Toggle(tabsObject->transform(), "ShuffleTab", "Shuffle", {-200, 620}),
                   UiBuilder::Toggle(tabsObject->transform(), "ListTab", "List", {200, 620})});
    tabs->SetPages({shuffle, list});
    tabs->SetAnimationDuration(0.25f);
    popup->_tabControl = tabs;

    // The options are 160 high and 260 apart (390, 130, -130, -390), which leaves 100 between
    // neighbours. The object called "Normal" stands for SongDifficulty::Medium.
    popup->_randomSongViews = {
        Option(shuffle->transform(), "AllRandom", std::nullopt, {0, 390}, false),
        Option(shuffle->transform(), "Easy", LiveContent::SongDifficulty::Easy, {0, 130}, false),
        Option(shuffle->transform(), "Normal", LiveContent::SongDifficulty::Medium, {0, -130}, false),
        Option(shuffle->transform(), "Hard", LiveContent::SongDifficulty::Hard, {0, -390}, false),
    };
    popup->_songViewList = BuildSongs(list->transform(), assets);
}

}  // namespace Screens
