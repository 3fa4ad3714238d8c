/*
 * Loads SDL at run time and binds the calls the audio output needs to function pointers.
 */
#include "platform/Audio/SdlAudioLibrary.h"

#include "platform/Util/SharedLibrary.h"

namespace engine {

// The chain stops at the first step that fails, so error tells of that one and the pointers after
// it stay null.
bool SdlAudioLibrary::Resolve(std::string& error) {
    SharedLibrary library;
    // SDL 2's stable ABI name.
    return library.Open("libSDL2-2.0.so.0", error) && library.Bind("SDL_SetHint", SetHint, error) &&
           library.Bind("SDL_InitSubSystem", InitSubSystem, error) &&
           library.Bind("SDL_QuitSubSystem", QuitSubSystem, error) &&
           library.Bind("SDL_WasInit", WasInit, error) && library.Bind("SDL_Quit", Quit, error) &&
           library.Bind("SDL_GetError", GetError, error) &&
           library.Bind("SDL_OpenAudioDevice", OpenAudioDevice, error) &&
           library.Bind("SDL_PauseAudioDevice", PauseAudioDevice, error) &&
           library.Bind("SDL_CloseAudioDevice", CloseAudioDevice, error);
}

}  // namespace engine
