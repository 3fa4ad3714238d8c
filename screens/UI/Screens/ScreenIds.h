#pragma once

namespace Screens {

// The view id of every screen of the "Screen" layer: its class name.
class ScreenIds final {
public:
    static constexpr const char* CareerPassScreen = "CareerPassScreen";
    static constexpr const char* FindMatchScreen = "FindMatchScreen";
    static constexpr const char* FTUECongratsScreen = "FTUECongratsScreen";
    static constexpr const char* FTUESelectCharacterScreen = "FTUESelectCharacterScreen";
    static constexpr const char* GameScreen = "GameScreen";
    static constexpr const char* HomeScreen = "HomeScreen";
    static constexpr const char* LoadingScreen = "LoadingScreen";
};

}  // namespace Screens
