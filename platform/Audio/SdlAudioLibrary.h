#pragma once

#include <SDL2/SDL.h>

#include <string>

#include "platform/Util/LoadedOnce.h"

namespace engine {

// The few SDL audio calls the output device makes, resolved from the SDL library when a device is first
// opened: a headless process never loads SDL and the display and sound-server libraries it pulls in.
class SdlAudioLibrary : public LoadedOnce<SdlAudioLibrary> {
public:
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_WasInit) WasInit = nullptr;
    decltype(&SDL_Quit) Quit = nullptr;
    decltype(&SDL_GetError) GetError = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;

private:
    friend class LoadedOnce<SdlAudioLibrary>;
    SdlAudioLibrary() = default;
    // False, with the reason in `error`, when the library or one of its calls cannot be found.
    bool Resolve(std::string& error);
};

}  // namespace engine
