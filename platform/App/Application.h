#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Events/Event.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsEditor, OSXEditor, LinuxEditor };

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The running application as the host describes it: folders, platform, identity, frame-rate request,
// connectivity, and the pause / focus / quit state. Main thread only. The host and tests set what the engine
// would know from the device; the events fire only when a state really changes.
class Application {
public:
    // Read-write folder that survives restarts; created when first asked for. Defaults to
    // $XDG_CONFIG_HOME (or ~/.config) / companyName / productName.
    static std::string persistentDataPath();
    static void setPersistentDataPath(std::string path);
    // Read-only content shipped with the application. Defaults to dataPath / "StreamingAssets".
    static std::string streamingAssetsPath();
    static void setStreamingAssetsPath(std::string path);
    // The application's own data folder. Defaults to the working directory's "data".
    static std::string dataPath();
    static void setDataPath(std::string path);
    // Scratch space the system may clear. Defaults to the system temporary folder / companyName /
    // productName.
    static std::string temporaryCachePath();
    static void setTemporaryCachePath(std::string path);

    static RuntimePlatform platform();
    static void setPlatform(RuntimePlatform platform);
    static bool isEditor();
    static bool isMobilePlatform();

    static const std::string& version();
    static void setVersion(std::string version);
    static const std::string& identifier();
    static void setIdentifier(std::string identifier);
    static const std::string& productName();
    static void setProductName(std::string name);
    static const std::string& companyName();
    static void setCompanyName(std::string name);
    // The version of this engine layer.
    static std::string_view engineVersion();

    // Frames per second the game asks for; -1 leaves it to the platform. The host paces its clock from
    // targetFrameRateChanged.
    static int32_t targetFrameRate();
    static void setTargetFrameRate(int32_t frameRate);

    static NetworkReachability internetReachability();
    static void setInternetReachability(NetworkReachability reachability);

    static bool isFocused();
    static bool isPaused();
    static bool isQuitting();
    static bool isPlaying();
    static void setIsPlaying(bool playing);

    // Called by the host when the system pauses, focuses or closes the application.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    // Starts quitting once; later calls do nothing.
    static void Quit();

    // Records (and logs) the address; a headless host opens nothing.
    static void OpenURL(std::string_view url);
    static const std::string& lastOpenedURL();

    static Event<bool>& pauseChanged();
    static Event<bool>& focusChanged();
    static Event<>& quitting();
    static Event<int32_t>& targetFrameRateChanged();

    // Restores every default and removes every subscription; systems that subscribe install again.
    static void Reset();
};

}  // namespace engine
