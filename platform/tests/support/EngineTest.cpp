/*
 * Starts the runtime on a private folder tree before a test, then shuts it down and deletes the
 * tree.
 */
#include "platform/tests/support/EngineTest.h"

#include <unistd.h>
#include <atomic>
#include <string>

#include "platform/App/Screen.h"
#include "platform/Runtime/Runtime.h"

namespace engine::testing {

void EngineTest::SetUp() {
    static std::atomic<int> counter{0};
    // The process id separates programs running at once and the counter separates tests within
    // one: process 812 gets engine-test-812-0, then engine-test-812-1.
    _folder = std::filesystem::temp_directory_path() /
              ("engine-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder / "persistent");
    std::filesystem::create_directories(_folder / "streaming");
    std::filesystem::create_directories(_folder / "resources");
    Screen::Reset();
    RuntimeOptions options;
    options.clock = std::make_unique<FixedClock>(1.0 / 60.0);
    options.persistentDataPath = _folder / "persistent";
    options.streamingAssetsPath = _folder / "streaming";
    options.resourcesRoot = _folder / "resources";
    Runtime::Initialize(std::move(options));
}

void EngineTest::TearDown() {
    Runtime::Shutdown();
    // With an error code, a failed deletion does not throw out of the teardown.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

}  // namespace engine::testing
