/*
 * Keeps the application's settings and its pause, focus and quit state in one shared object that
 * the static methods read and write through state(). Most setters just store a value. The ones for
 * pause, focus, frame rate and quitting first compare it with the stored one, then store it, then
 * invoke the matching event. Folder paths that were not set are rebuilt on each request from the
 * current names and environment, so a changed company or product name shows up in the next path.
 * Nothing here takes a lock.
 */
#include "platform/App/Application.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/Log/Debug.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An empty optional path means "use the default", which differs from a path set to an empty
// string: the latter is returned as it is.
struct ApplicationState {
    std::optional<std::string> persistentDataPath;
    std::optional<std::string> streamingAssetsPath;
    std::optional<std::string> dataPath;
    std::optional<std::string> temporaryCachePath;
    // The last persistent folder made sure of, so it is created once per path.
    std::string createdPersistentPath;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string version = "1.0";
    std::string identifier = "com.DefaultCompany.Game";
    std::string productName = "Game";
    std::string companyName = "DefaultCompany";
    int32_t targetFrameRate = -1;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool focused = true;
    bool paused = false;
    bool quitting = false;
    bool playing = true;
    std::string lastOpenedURL;
    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    Event<> quittingEvent;
    Event<int32_t> targetFrameRateChanged;
};

// The object is built on the first call, so code that runs during static initialization can
// already use it.
ApplicationState& state() {
    static ApplicationState instance;
    return instance;
}

// Picks the base folder for persistent data: XDG_CONFIG_HOME, then HOME, then the system temporary
// folder. A variable that is set but empty counts as missing, hence the check of the first
// character.
fs::path ConfigHome() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) return config;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".config";
    std::error_code error;
    return fs::temp_directory_path(error);
}

// The defaults depend on the names and the environment, so they are worked out when asked for.
std::string Resolve(const std::optional<std::string>& explicitPath, const fs::path& fallback) {
    return explicitPath ? *explicitPath : fallback.generic_string();
}

}  // namespace

// With HOME=/home/u, no XDG_CONFIG_HOME and the default names, the result is
// /home/u/.config/DefaultCompany/Game. This getter may write to disk, as it also creates the
// folder and its parents.
std::string Application::persistentDataPath() {
    auto& app = state();
    std::string path = Resolve(app.persistentDataPath, ConfigHome() / app.companyName / app.productName);
    // The path is compared rather than a flag, so a new explicit path, name or environment leads
    // to a new folder being created.
    if (app.createdPersistentPath != path) {
        std::error_code error;
        fs::create_directories(path, error);
        // A failure is logged and the path still returned. It is not remembered as created, so the
        // next call tries again and logs again if it still fails.
        if (error)
            Debug::LogErrorFormat("[Application] Could not create the persistent data folder {}: {}", path,
                                  error.message());
        else
            app.createdPersistentPath = path;
    }
    return path;
}

// Touches no disk; the folder is made when persistentDataPath() is next called.
void Application::setPersistentDataPath(std::string path) {
    state().persistentDataPath = std::move(path);
}

// Goes through dataPath(), so setDataPath() moves this folder too unless it has its own explicit
// path.
std::string Application::streamingAssetsPath() {
    const auto& explicitPath = state().streamingAssetsPath;
    return explicitPath ? *explicitPath : (fs::path(dataPath()) / "StreamingAssets").generic_string();
}

void Application::setStreamingAssetsPath(std::string path) {
    state().streamingAssetsPath = std::move(path);
}

std::string Application::dataPath() {
    std::error_code error;
    // The working directory is read at each call, so changing it moves the default. The error_code
    // overload reports failure without throwing and yields an empty path, which leaves the
    // relative path "data".
    return Resolve(state().dataPath, fs::current_path(error) / "data");
}

void Application::setDataPath(std::string path) {
    state().dataPath = std::move(path);
}

std::string Application::temporaryCachePath() {
    const auto& app = state();
    std::error_code error;
    return Resolve(app.temporaryCachePath,
                   fs::temp_directory_path(error) / app.companyName / app.productName);
}

void Application::setTemporaryCachePath(std::string path) {
    state().temporaryCachePath = std::move(path);
}

RuntimePlatform Application::platform() {
    return state().platform;
}

void Application::setPlatform(RuntimePlatform platform) {
    state().platform = platform;
}

// Derived from the stored platform, so setPlatform() changes this answer and that of
// isMobilePlatform(). The default LinuxPlayer is neither.
bool Application::isEditor() {
    const auto platform = state().platform;
    return platform == RuntimePlatform::WindowsEditor || platform == RuntimePlatform::OSXEditor ||
           platform == RuntimePlatform::LinuxEditor;
}

bool Application::isMobilePlatform() {
    const auto platform = state().platform;
    return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

const std::string& Application::version() {
    return state().version;
}

void Application::setVersion(std::string version) {
    state().version = std::move(version);
}

const std::string& Application::identifier() {
    return state().identifier;
}

void Application::setIdentifier(std::string identifier) {
    state().identifier = std::move(identifier);
}

const std::string& Application::productName() {
    return state().productName;
}

void Application::setProductName(std::string name) {
    state().productName = std::move(name);
}

const std::string& Application::companyName() {
    return state().companyName;
}

// Also changes the default persistent and temporary folders, as setProductName() does; files
// already in the old folder are not moved.
void Application::setCompanyName(std::string name) {
    state().companyName = std::move(name);
}

std::string_view Application::engineVersion() {
    return "1.0.0";
}

int32_t Application::targetFrameRate() {
    return state().targetFrameRate;
}

void Application::setTargetFrameRate(int32_t frameRate) {
    auto& app = state();
    if (app.targetFrameRate == frameRate) return;
    // Stored before the event fires, so a handler that reads targetFrameRate() gets the new value,
    // and one that sets the same value again returns at the check above.
    app.targetFrameRate = frameRate;
    app.targetFrameRateChanged.Invoke(frameRate);
}

NetworkReachability Application::internetReachability() {
    return state().reachability;
}

void Application::setInternetReachability(NetworkReachability reachability) {
    state().reachability = reachability;
}

bool Application::isFocused() {
    return state().focused;
}

bool Application::isPaused() {
    return state().paused;
}

bool Application::isQuitting() {
    return state().quitting;
}

bool Application::isPlaying() {
    return state().playing;
}

void Application::setIsPlaying(bool playing) {
    state().playing = playing;
}

// A repeated value returns early, so handlers see alternating true and false, starting with true
// from the default state.
void Application::SetPaused(bool paused) {
    auto& app = state();
    if (app.paused == paused) return;
    app.paused = paused;
    app.pauseChanged.Invoke(paused);
}

void Application::SetFocused(bool focused) {
    auto& app = state();
    if (app.focused == focused) return;
    app.focused = focused;
    app.focusChanged.Invoke(focused);
}

void Application::Quit() {
    auto& app = state();
    if (app.quitting) return;
    // Set before the event so that a handler calling Quit() again returns at once. Only Reset()
    // clears it.
    app.quitting = true;
    app.quittingEvent.Invoke();
}

void Application::OpenURL(std::string_view url) {
    // Copied into a string because the view need not outlive the call.
    state().lastOpenedURL = std::string(url);
    Debug::LogFormat("[Application] OpenURL: {}", url);
}

const std::string& Application::lastOpenedURL() {
    return state().lastOpenedURL;
}

Event<bool>& Application::pauseChanged() {
    return state().pauseChanged;
}

Event<bool>& Application::focusChanged() {
    return state().focusChanged;
}

// The event, not the flag: isQuitting() tells whether quitting has begun.
Event<>& Application::quitting() {
    return state().quittingEvent;
}

Event<int32_t>& Application::targetFrameRateChanged() {
    return state().targetFrameRateChanged;
}

// Assigns into the same static object, so references handed out by the getters still refer to live
// members. No change event fires, and the remembered folder is forgotten, so the next
// persistentDataPath() call creates it again.
void Application::Reset() {
    state() = ApplicationState{};
}

}  // namespace engine
