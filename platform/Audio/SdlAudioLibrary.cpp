#include "platform/Audio/SdlAudioLibrary.h"

#include <dlfcn.h>

namespace engine {
namespace {

// SDL 2's stable ABI name.
constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

template <typename Function>
bool Bind(void* library, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function) error = std::string("no ") + name + " in " + kLibraryName;
    return function != nullptr;
}

}  // namespace

const SdlAudioLibrary* SdlAudioLibrary::Load(std::string& error) {
    // Loaded once and kept: SDL's audio thread and hints live as long as the process may use them.
    static std::string failure;
    static const SdlAudioLibrary* loaded = [] {
        static SdlAudioLibrary library;
        return library.Resolve(failure) ? &library : nullptr;
    }();
    if (!loaded) error = failure;
    return loaded;
}

bool SdlAudioLibrary::Resolve(std::string& error) {
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        error = reason ? reason : std::string("cannot load ") + kLibraryName;
        return false;
    }
    return Bind(library, "SDL_SetHint", SetHint, error) &&
           Bind(library, "SDL_InitSubSystem", InitSubSystem, error) &&
           Bind(library, "SDL_QuitSubSystem", QuitSubSystem, error) &&
           Bind(library, "SDL_WasInit", WasInit, error) && Bind(library, "SDL_Quit", Quit, error) &&
           Bind(library, "SDL_GetError", GetError, error) &&
           Bind(library, "SDL_OpenAudioDevice", OpenAudioDevice, error) &&
           Bind(library, "SDL_PauseAudioDevice", PauseAudioDevice, error) &&
           Bind(library, "SDL_CloseAudioDevice", CloseAudioDevice, error);
}

}  // namespace engine
