/*
 * Runs one test body over a table of handles and cache states that the loader cannot use as given.
 * Each case sets the scene in two steps, prepare on the disk and setUp on the handle, and then
 * loads a small text from the local server. Whatever the case, the task must complete normally,
 * with the expected text or with null, write the expected log line and leave nothing in flight.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "toolkit/tests/LoaderTest.h"

namespace Toolkit::Depotra2::testing {
namespace {
namespace fs = std::filesystem;
using engine::LogType;
using Handle = AWebRequestHandleExtension;

// A handle set up, or a cache made, in a way the loader cannot use as it is.
struct HostileCase {
    const char* name;
    const char* path;
    // Changes the handle after it is created and before the load starts.
    std::function<void(AWebRequestHandle&)> setUp;
    // Run before the load, on the cache's root folder.
    std::function<void(const fs::path&)> prepare;
    // The text the load gives, empty for none.
    std::string result;
    LogType logType;
    // Contains the marker URL, which the test replaces with the real address, because the server's
    // address is known only at run time. A row without the marker makes std::string::replace
    // throw, since find then returns npos.
    std::string logged;
    // What the cache folder "default" holds afterwards.
    std::vector<std::string> kept;
};

// GoogleTest finds this function through the argument's namespace and uses it to print the
// parameter, so a failure shows the case name instead of raw bytes.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class LoaderHostileTest : public LoaderTest, public ::testing::WithParamInterface<HostileCase> {
protected:
    void SetUp() override {
        // The base SetUp has to come first, because the routes below need the server.
        LoaderTest::SetUp();
        server->Get("/song.txt", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("song", "text/plain");
        });
        // An address whose last part is empty, with and without a version stamp.
        server->Get("/songs/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("listing", "text/plain");
        });
        server->Get("/stamped/", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("Last-Modified", kJan2024);
            response.set_content("listing", "text/plain");
        });
    }
};

const auto kNothing = [](AWebRequestHandle&) {};
const auto kNoCache = [](const fs::path&) {};

// The first three cases cannot use the cache and end without text, logged as an error. The last
// two still deliver the text and give up just the disk copy, logged as a warning. The names also
// become part of the test names, where GoogleTest accepts no spaces.
INSTANTIATE_TEST_SUITE_P(
    Handles, LoaderHostileTest,
    ::testing::Values(HostileCase{"ParentFolder",
                                  "/song.txt",
                                  [](AWebRequestHandle& h) { h.SetFolder(".."); },
                                  kNoCache,
                                  "",
                                  LogType::Error,
                                  "[WebRequest] Cannot use the cache for URL : Unsafe cache name \"..\"",
                                  {}},
                      HostileCase{"ParentFileName",
                                  "/song.txt",
                                  [](AWebRequestHandle& h) { h.SetFileName(".."); },
                                  kNoCache,
                                  "",
                                  LogType::Error,
                                  "[WebRequest] Cannot use the cache for URL : Unsafe cache name \"..\"",
                                  {}},
                      // A folder that is a link to itself cannot be listed, whoever runs the game.
                      HostileCase{"UnlistableFolder",
                                  "/song.txt",
                                  kNothing,
                                  [](const fs::path& root) {
                                      // The parent folder must exist before the link can be
                                      // created in it.
                                      fs::create_directories(root);
                                      // The link's target is relative, so it is resolved from root
                                      // and leads back to the link itself. Following it fails with
                                      // a loop error that does not depend on the user's
                                      // permissions, unlike a folder with its read rights removed.
                                      fs::create_directory_symlink("default", root / "default");
                                  },
                                  "",
                                  LogType::Error,
                                  "[WebRequest] Cannot use the cache for URL : ",
                                  {}},
                      HostileCase{"NoCacheName",
                                  "/songs/",
                                  kNothing,
                                  kNoCache,
                                  "listing",
                                  LogType::Warning,
                                  "[WebRequest] URL gives no cache name; the download is not kept on disk",
                                  {}},
                      HostileCase{"NoCacheNameButAStamp",
                                  "/stamped/",
                                  kNothing,
                                  kNoCache,
                                  "listing",
                                  LogType::Warning,
                                  "[WebRequest] URL gives no cache name; the download is not kept on disk",
                                  {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(LoaderHostileTest, GivesTheTextOrNothingWithALogLineAndNeverAnError) {
    const HostileCase& c = GetParam();
    const std::string url = server->url(c.path);
    // Has to run before the load, which would otherwise create or read the folder first.
    c.prepare(DepotraFileHelper::DataPath());
    const auto handle = Handle::ToWebRequestHandle(url);
    c.setUp(*handle);
    engine::testing::LogCapture log;
    // Keeps the task itself, so that its final state can be examined after Finish; the state tells
    // a null result apart from a fault or a cancellation.
    auto load = handle->LoadAsText();
    Finish(load);

    ASSERT_TRUE(load.IsCompletedSuccessfully());
    if (c.result.empty()) {
        EXPECT_FALSE(load.Result());
    } else {
        ASSERT_TRUE(load.Result());
        EXPECT_EQ(*load.Result(), c.result);
    }
    std::string logged = c.logged;
    logged.replace(logged.find("URL"), 3, url);
    EXPECT_TRUE(log.Contains(c.logType, logged)) << logged;
    // A load that stops early must still release its key, or later loads of this address would
    // find it in flight.
    EXPECT_FALSE(AWebRequestHandle::IsInFlight(AWebRequestHandle::URLAsKey(url, "String")));
    // With an error code, is_directory returns false for the looping link instead of throwing. The
    // list is then compared only where the folder can be read, as a refused name may leave no
    // folder at all.
    std::error_code error;
    if (fs::is_directory(CacheFolder(), error)) EXPECT_EQ(CacheFiles(), c.kept);
    EXPECT_FALSE(fs::exists(fs::path(DepotraFileHelper::DataPath()) / "escape"));
}

}  // namespace
}  // namespace Toolkit::Depotra2::testing
