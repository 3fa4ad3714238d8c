/*
 * Exercises the static Application state: pause, focus, quit, frame rate, platform, folders and
 * the last opened address. Tests change the state through setters and watch both the getters and
 * the events, which are raised for real changes only. Since everything is shared by the process,
 * including subscriptions that capture locals of a test, the fixture calls Reset before and after
 * each one.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/App/Application.h"
#include "platform/Events/Delegate.h"
#include "platform/tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::Application;
using engine::Delegate;
using engine::NetworkReachability;
using engine::RuntimePlatform;

// The Reset in TearDown also drops the handlers, whose captured locals are gone once the test body
// has returned.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::Reset(); }
    void TearDown() override {
        Application::Reset();
        // The path is empty unless the test asked for a folder, so nothing is removed for the
        // others.
        if (!_folder.empty()) fs::remove_all(_folder);
    }

    // Only builds the path and notes it for removal; the directory is not created. The process id
    // keeps test processes that run at the same time out of each other's files.
    fs::path Folder() {
        _folder = fs::temp_directory_path() / ("application-test-" + std::to_string(::getpid()));
        return _folder;
    }

private:
    fs::path _folder;
};

TEST_F(ApplicationTest, PauseAndFocusEventsFireOncePerRealChange) {
    std::vector<bool> pauses, focuses;
    Application::pauseChanged() += Delegate<bool>::Lambda([&](bool paused) { pauses.push_back(paused); });
    Application::focusChanged() += Delegate<bool>::Lambda([&](bool focused) { focuses.push_back(focused); });

    // These are already the values after a Reset, so neither call may raise an event.
    Application::SetPaused(false);
    Application::SetFocused(true);
    EXPECT_TRUE(pauses.empty());
    EXPECT_TRUE(focuses.empty());

    Application::SetPaused(true);
    Application::SetPaused(true);
    Application::SetFocused(false);
    Application::SetFocused(false);
    Application::SetPaused(false);
    Application::SetFocused(true);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(focuses, (std::vector<bool>{false, true}));
    EXPECT_FALSE(Application::isPaused());
    EXPECT_TRUE(Application::isFocused());
}

// A handler that asks Application instead of using its argument must get the new value, so the
// state has to be stored before the event is raised.
TEST_F(ApplicationTest, EventsSeeTheNewStateWhenRaised) {
    bool pausedSeen = false;
    Application::pauseChanged() +=
        Delegate<bool>::Lambda([&](bool) { pausedSeen = Application::isPaused(); });
    Application::SetPaused(true);
    EXPECT_TRUE(pausedSeen);
}

TEST_F(ApplicationTest, QuitHappensOnce) {
    int quits = 0;
    bool quittingSeen = false;
    // The flag is read inside the handler, which shows that it is set before the event and not
    // after it.
    Application::quitting() += Delegate<>::Lambda([&] {
        ++quits;
        quittingSeen = Application::isQuitting();
    });
    EXPECT_FALSE(Application::isQuitting());
    Application::Quit();
    Application::Quit();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(quittingSeen);
}

TEST_F(ApplicationTest, TargetFrameRateChangesAreAnnounced) {
    std::vector<int32_t> rates;
    Application::targetFrameRateChanged() +=
        Delegate<int32_t>::Lambda([&](int32_t rate) { rates.push_back(rate); });
    // -1 is the value before any rate is set. Setting 60 twice is announced once.
    EXPECT_EQ(Application::targetFrameRate(), -1);
    Application::setTargetFrameRate(60);
    Application::setTargetFrameRate(60);
    Application::setTargetFrameRate(30);
    EXPECT_EQ(rates, (std::vector<int32_t>{60, 30}));
    EXPECT_EQ(Application::targetFrameRate(), 30);
}

TEST_F(ApplicationTest, PlatformFlags) {
    struct Case {
        RuntimePlatform platform;
        bool editor;
        bool mobile;
    };
    for (const auto& c :
         {Case{RuntimePlatform::LinuxPlayer, false, false}, Case{RuntimePlatform::Android, false, true},
          Case{RuntimePlatform::IPhonePlayer, false, true}, Case{RuntimePlatform::WindowsEditor, true, false},
          Case{RuntimePlatform::OSXEditor, true, false}, Case{RuntimePlatform::LinuxEditor, true, false}}) {
        Application::setPlatform(c.platform);
        // The number is streamed so that a failure tells which platform of the table it was.
        EXPECT_EQ(Application::isEditor(), c.editor) << static_cast<int>(c.platform);
        EXPECT_EQ(Application::isMobilePlatform(), c.mobile) << static_cast<int>(c.platform);
    }
}

TEST_F(ApplicationTest, PersistentFolderIsCreatedWhenAskedFor) {
    const fs::path folder = Folder() / "nested" / "persistent";
    // Setting the path touches no disk. The getter creates the folder, together with its missing
    // parents, so callers can write there right away.
    Application::setPersistentDataPath(folder.string());
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(Application::persistentDataPath(), folder.string());
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(ApplicationTest, DefaultFoldersFollowTheNamesAndEnvironment) {
    const fs::path config = Folder() / "config";
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    // Copied into a string because the pointer from getenv may become invalid when setenv changes
    // the variable.
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    Application::setCompanyName("Studio");
    Application::setProductName("Rhythm");
    // Must be read while the variable still points to the test folder, as the path is worked out
    // from it; the variable is restored before the checks.
    const std::string persistent = Application::persistentDataPath();
    // A variable that was unset is removed again, since an empty value is not the same as none.
    if (previous)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");

    EXPECT_EQ(persistent, (config / "Studio" / "Rhythm").generic_string());
    EXPECT_TRUE(fs::is_directory(persistent));
    EXPECT_EQ(fs::path(Application::temporaryCachePath()).filename(), "Rhythm");

    // Until a path of its own is set, the streaming folder is derived from the data path; an
    // explicit path then replaces it entirely.
    Application::setDataPath("/game/data");
    EXPECT_EQ(Application::streamingAssetsPath(), "/game/data/StreamingAssets");
    Application::setStreamingAssetsPath("/game/streaming");
    EXPECT_EQ(Application::streamingAssetsPath(), "/game/streaming");
}

TEST_F(ApplicationTest, OpenURLRecordsAndLogs) {
    engine::testing::LogCapture log;
    Application::OpenURL("https://example.com/store");
    EXPECT_EQ(Application::lastOpenedURL(), "https://example.com/store");
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "https://example.com/store"));
}

TEST_F(ApplicationTest, ResetRestoresDefaultsAndDropsSubscriptions) {
    int pauses = 0;
    Application::pauseChanged() += Delegate<bool>::Lambda([&](bool) { ++pauses; });
    Application::SetPaused(true);
    Application::Quit();
    Application::setVersion("2.3.4");
    Application::setInternetReachability(NetworkReachability::NotReachable);
    // Playing is true by default, so it is switched off to make the effect of Reset visible.
    Application::setIsPlaying(false);

    Application::Reset();
    EXPECT_FALSE(Application::isPaused());
    EXPECT_FALSE(Application::isQuitting());
    EXPECT_TRUE(Application::isPlaying());
    EXPECT_EQ(Application::version(), "1.0");
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Application::platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::engineVersion().empty());
    // This is a real change again after the Reset, but the handler is no longer subscribed, so the
    // count stays at the 1 from before.
    Application::SetPaused(true);
    EXPECT_EQ(pauses, 1);
}

}  // namespace
