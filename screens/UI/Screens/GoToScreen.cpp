/*
 * Turns each navigation operation into one KView::Goto call through the local Show helper, which
 * fixes the transition filter, so the operations differ only in screen id and payload. Home and
 * Loading send an empty payload; the others move their data in.
 */
#include "screens/UI/Screens/GoToScreen.h"

#include <utility>

#include "screens/UI/Screens/ScreenIds.h"
#include "view_framework/UI/KView/KView.h"

namespace Screens {

namespace {

void Show(const char* screenId, engine::Payload data) {
    Keltonar::Vantrel::KView::Goto(screenId, std::move(data), Keltonar::Vantrel::AnimFilter::Full);
}

}  // namespace

void GoToScreen::CareerPass(std::shared_ptr<CareerPassScreen::Data> data) {
    Show(ScreenIds::CareerPassScreen, std::move(data));
}

void GoToScreen::FindMatch(std::shared_ptr<FindMatchScreen::Data> data) {
    Show(ScreenIds::FindMatchScreen, std::move(data));
}

void GoToScreen::FTUECongrats(std::shared_ptr<FTUECongratsScreen::Data> data) {
    // Null is replaced by a default-constructed Data, so this screen gets an object either way;
    // the other operations pass on what they are given.
    if (!data) data = std::make_shared<FTUECongratsScreen::Data>();
    Show(ScreenIds::FTUECongratsScreen, std::move(data));
}

void GoToScreen::FTUESelectCharacter(std::shared_ptr<FTUESelectCharacterScreen::Data> data) {
    Show(ScreenIds::FTUESelectCharacterScreen, std::move(data));
}

void GoToScreen::Game(std::shared_ptr<GameScreen::Data> data) {
    Show(ScreenIds::GameScreen, std::move(data));
}

void GoToScreen::Home() {
    Show(ScreenIds::HomeScreen, {});
}

void GoToScreen::Loading() {
    Show(ScreenIds::LoadingScreen, {});
}

}  // namespace Screens
