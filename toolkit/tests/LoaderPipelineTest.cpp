/*
 * Follows a load through its stages: sharing a download in flight, the memory cache, the disk
 * cache and the network. Loads are keyed by address and result kind; later loads for a key wait
 * for the running one and then take its object from memory, which holds it weakly. Many tests
 * start several loads before finishing any, because the overlap is what they examine. Results are
 * compared by pointer, and requests and log lines are counted, to tell which stage answered.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/Async/AmbientToken.h"
#include "platform/Async/CancellationTokenSource.h"
#include "toolkit/tests/LoaderTest.h"

namespace Toolkit::Depotra2::testing {
namespace {
namespace fs = std::filesystem;
using engine::LogType;
using Handle = AWebRequestHandleExtension;

class LoaderPipelineTest : public LoaderTest {
protected:
    void SetUp() override {
        LoaderTest::SetUp();
        server->Get("/song.txt", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("song", "text/plain");
        });
        server->Get("/broken.txt", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("oops", "text/plain");
        });
        url = server->url("/song.txt");
    }
    // Counts the downloads since the test began, so tests that run several cases subtract an
    // earlier value.
    size_t Gets() const { return Requests("GET").size(); }

    std::string url;
};

TEST_F(LoaderPipelineTest, SimultaneousLoadsShareOneDownload) {
    engine::testing::LogCapture log;
    std::vector<engine::Task<std::shared_ptr<std::string>>> loads;
    // The loads are all started before any is finished. The first one registers the download and
    // the other four find it in flight, hence the count of 4 for both log lines below.
    for (int i = 0; i < 5; ++i)
        loads.push_back(Handle::ToWebRequestHandle(url)->LoadAsText());
    for (const auto& load : loads)
        Finish(load);

    EXPECT_EQ(Gets(), 1u);
    // Holding this pointer keeps the memory entry alive for the rest of the test.
    const auto first = loads[0].Result();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, "song");
    for (const auto& load : loads)
        EXPECT_EQ(load.Result(), first);
    const auto infos = log.messages(LogType::Log);
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "Wait For RequestOperation Completed"), 4);
    EXPECT_EQ(std::count(infos.begin(), infos.end(), "[WebRequest] Load From Memory Cache : " + url), 4);
    EXPECT_FALSE(AWebRequestHandle::IsInFlight(AWebRequestHandle::URLAsKey(url, "String")));

    // Held elsewhere: served from memory without network, after the disk look-up dropped the older copy.
    WriteFile(CacheFolder() / "song_txt_5", "newer");
    const size_t heads = Requests("HEAD").size();
    EXPECT_EQ(Await(Handle::ToWebRequestHandle(url)->LoadAsText()), first);
    EXPECT_EQ(Gets(), 1u);
    EXPECT_EQ(Requests("HEAD").size(), heads);
    // The first download was stored as "song_txt", without a stamp. The look-up found the stamped
    // "song_txt_5" beside it and removed the unstamped file, even though memory then supplied the
    // result.
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{"song_txt_5"});
}

TEST_F(LoaderPipelineTest, DroppedResultsAreFetchedAgainAndReplaceTheDeadEntry) {
    // The result is dropped at once, so its memory entry is expired by the time of the next load.
    Await(Handle::ToWebRequestHandle(url)->LoadAsText());
    engine::testing::LogCapture log;
    const auto forced = Await(Handle::ToWebRequestHandle(url)->SetForceLoad(true)->LoadAsText());
    ASSERT_TRUE(forced);
    // An expired entry is replaced without this message; a live one would be kept and reported.
    EXPECT_FALSE(log.Contains("Existed Key WeakReference"));
    // A plain load now gets the forced object from memory, which leaves the count at two
    // downloads: the first and the forced one.
    EXPECT_EQ(Await(Handle::ToWebRequestHandle(url)->LoadAsText()), forced);
    EXPECT_EQ(Gets(), 2u);
}

TEST_F(LoaderPipelineTest, KindsAreSeparateKeys) {
    auto text = Handle::ToWebRequestHandle(url)->LoadAsText();
    auto bytes = Handle::ToWebRequestHandle(url)->LoadAsBytes();
    // Text and bytes overlap in time but have different keys, so neither waits for the other and
    // the server sees two GETs.
    Finish(text, bytes);
    EXPECT_EQ(Gets(), 2u);
    ASSERT_TRUE(text.Result() && bytes.Result());
    EXPECT_EQ(bytes.Result()->size(), 4u);

    // Without this reference the entry would expire by itself, and the two ClearCache calls could
    // not be told apart.
    const auto held = text.Result();
    // The bare address is not a key, so nothing is removed and the next load still returns the
    // held object.
    AWebRequestHandle::ClearCache(url);
    EXPECT_EQ(Await(Handle::ToWebRequestHandle(url)->LoadAsText()), held);
    // The key with its kind does remove the entry. Since held is still alive, the different
    // pointer below proves that a new object was created.
    AWebRequestHandle::ClearCache(AWebRequestHandle::URLAsKey(url, "String"));
    EXPECT_NE(Await(Handle::ToWebRequestHandle(url)->LoadAsText()), held);
}

TEST_F(LoaderPipelineTest, FailuresGiveNullWithTheirLines) {
    // The two error lines belong to different failures: a 500 from the server gives the "Failed to
    // load" line, while being offline with no copy leaves no address to ask and gives "Request Url
    // is Empty". Offline with a copy succeeds without a request.
    const struct {
        const char* label;
        std::string path;
        bool offline;
        bool diskCopy;
        bool loaded;
        bool failedLine;
        bool emptyUrlLine;
        size_t gets;
    } cases[] = {
        {"origin 500", "/broken.txt", false, false, false, true, false, 1},
        {"offline without a copy", "/song.txt", true, false, false, false, true, 0},
        {"offline with a disk copy", "/song.txt", true, true, true, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove_all(DepotraFileHelper::DataPath());
        if (c.diskCopy) WriteFile(CacheFolder() / "song_txt", "copy");
        // Set for each case, so the offline state of one row does not carry over to the next.
        engine::Application::setInternetReachability(
            c.offline ? engine::NetworkReachability::NotReachable
                      : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        const std::string address = server->url(c.path);
        const size_t before = Gets();
        engine::testing::LogCapture log;
        // Started but not yet awaited, because the in-flight state can only be seen before the
        // load finishes.
        auto load = Handle::ToWebRequestHandle(address)->LoadAsText();
        // Offline loads register nothing in flight.
        EXPECT_EQ(AWebRequestHandle::IsInFlight(AWebRequestHandle::URLAsKey(address, "String")), !c.offline);
        const auto text = Await(std::move(load));

        EXPECT_EQ(text != nullptr, c.loaded);
        if (text) EXPECT_EQ(*text, "copy");
        const auto errors = log.messages(LogType::Error);
        EXPECT_EQ(std::count(errors.begin(), errors.end(), "[WebRequest] Failed to load from :" + address),
                  c.failedLine ? 1 : 0);
        EXPECT_EQ(log.Contains(LogType::Error, "Request Url is Empty"), c.emptyUrlLine);
        EXPECT_EQ(Gets() - before, c.gets);
    }
}

TEST_F(LoaderPipelineTest, AWaiterGivenNothingLoadsByItself) {
    const std::string broken = server->url("/broken.txt");
    engine::testing::LogCapture log;
    auto first = Handle::ToWebRequestHandle(broken)->LoadAsText();
    // Finds the first load in flight and waits for it. When that one yields nothing, this load
    // makes its own request, which explains the two GETs and two failure lines below.
    auto waiting = Handle::ToWebRequestHandle(broken)->LoadAsText();
    Finish(first, waiting);

    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(waiting.Result());
    EXPECT_TRUE(log.Contains(LogType::Log, "Wait For RequestOperation Completed"));
    // The waiter registers its own download under the same key; no error here shows that the first
    // load had already removed its entry.
    EXPECT_FALSE(log.Contains(LogType::Error, "OperationCache is Existed"));
    const auto errors = log.messages(LogType::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "[WebRequest] Failed to load from :" + broken), 2);
    EXPECT_EQ(Gets(), 2u);
}

TEST_F(LoaderPipelineTest, SettersKeepDefaultsOrSwitchTheDiskCache) {
    // Empty names and a negative timeout are ignored: the file lands in the default folder under
    // the name derived from the address.
    ASSERT_TRUE(
        Await(Handle::ToWebRequestHandle(url)->SetFolder("")->SetFileName("")->SetTimeout(-1)->LoadAsText()));
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{"song_txt"});
    // Both caches are cleared so that the next load has to download again and could write a file.
    fs::remove_all(DepotraFileHelper::DataPath());
    AWebRequestHandle::ClearAllCache();
    ASSERT_TRUE(Await(Handle::ToWebRequestHandle(url)->SetLocalCache(false, true)->LoadAsText()));
    EXPECT_TRUE(CacheFiles().empty());

    engine::Resources::Register("Depotra2/Note", std::make_shared<engine::TextAsset>("Note", "hello"));
    engine::testing::LogCapture log;
    // Loading a text asset logs the path first and then the text itself.
    EXPECT_TRUE(AWebRequestHandle::LoadFromResource<engine::TextAsset>("Depotra2/Note"));
    EXPECT_EQ(log.messages(LogType::Log),
              (std::vector<std::string>{"Load From Resource :: Depotra2/Note", "hello"}));
}

TEST_F(LoaderPipelineTest, ForcedLoadWhileInFlightDownloadsAgainButKeepsTheFirstObject) {
    // Each GET is held at the server until the test lets it go, so the first load is answered first.
    std::atomic<int> arrivals = 0;
    std::mutex releaseMutex;
    std::condition_variable releaseChanged;
    // Number of requests allowed to finish. Request 0 goes on once this is 1 and request 1 once it
    // is 2, so release(1) answers the first load and leaves the forced one waiting.
    int released = 0;
    const auto release = [&](int count) {
        const std::lock_guard lock(releaseMutex);
        released = count;
        releaseChanged.notify_all();
    };
    server->Get("/held.txt", [&](const httplib::Request&, httplib::Response& response) {
        const int order = arrivals++;
        std::unique_lock lock(releaseMutex);
        // The time limit lets the server thread go on after a failed step instead of hanging the
        // run. The predicate is tested under the lock, so a release that comes before the wait is
        // not missed.
        releaseChanged.wait_for(lock, std::chrono::seconds(5), [&] { return released > order; });
        response.set_content("song", "text/plain");
    });
    const std::string held = server->url("/held.txt");
    engine::testing::LogCapture log;

    auto first = Handle::ToWebRequestHandle(held)->LoadAsText();
    // Waiting for the arrival ties order 0 to the first load; starting both at once would leave
    // the order to the server's threads.
    StepUntil([&] { return arrivals == 1; });
    auto forced = Handle::ToWebRequestHandle(held)->SetForceLoad(true)->LoadAsText();
    StepUntil([&] { return arrivals == 2; });
    release(1);
    // The first load must finish completely before the second release, so that its object is in
    // memory when the forced result arrives.
    Finish(first);
    release(2);
    Finish(forced);
    const std::string key = AWebRequestHandle::URLAsKey(held, "String");

    // The forced load does not wait for the running one and cannot register under the taken key,
    // so it logs this and downloads regardless.
    EXPECT_TRUE(log.Contains(LogType::Error, "OperationCache is Existed ---> Cant Add : " + key));
    // The forced object comes second and finds a live entry, so it goes to its caller but not into
    // memory. The plain load at the end therefore returns the first object.
    EXPECT_TRUE(log.Contains(LogType::Log, "Existed Key WeakReference: " + key));
    EXPECT_EQ(arrivals, 2);
    ASSERT_TRUE(first.Result() && forced.Result());
    EXPECT_NE(first.Result(), forced.Result());
    EXPECT_EQ(Await(Handle::ToWebRequestHandle(held)->LoadAsText()), first.Result());
}

TEST_F(LoaderPipelineTest, AnEscapingErrorReleasesItsWaiters) {
    engine::testing::LogCapture log;
    engine::CancellationTokenSource source;
    engine::Task<std::shared_ptr<std::string>> doomed;
    {
        // The token applies to loads started inside this block. The waiting load starts after it,
        // so cancelling the source ends the first load alone.
        engine::AmbientToken::Scope scope(source.token());
        doomed = Handle::ToWebRequestHandle(url)->LoadAsText();
    }
    auto waiting = Handle::ToWebRequestHandle(url)->LoadAsText();
    // Cancelled while the second load waits on it. The waiter must neither hang nor inherit the
    // cancellation; it loads by itself and gets "song".
    source.Cancel();
    Finish(doomed, waiting);

    EXPECT_TRUE(log.Contains(LogType::Log, "Wait For RequestOperation Completed"));
    EXPECT_TRUE(doomed.IsCanceled());
    ASSERT_TRUE(waiting.IsCompletedSuccessfully());
    ASSERT_TRUE(waiting.Result());
    EXPECT_EQ(*waiting.Result(), "song");
    EXPECT_FALSE(AWebRequestHandle::IsInFlight(AWebRequestHandle::URLAsKey(url, "String")));
}

TEST_F(LoaderPipelineTest, OnlyWebAddressesAndOwnFoldersAreFetched) {
    // The file really exists, so a null result comes from the refusal and not from a missing file.
    WriteFile(fs::path(tempFolder()) / "secret.txt", "secret");
    const std::string outside =
        DepotraFileHelper::FileToSAWebPath((fs::path(tempFolder()) / "secret.txt").string());
    // "%2E" and "%2e" both decode to a dot. The address begins with the loader's own data folder
    // but climbs two levels above it once decoded, so comparing the undecoded start is not enough.
    const std::string escaped =
        DepotraFileHelper::FileToSAWebPath(DepotraFileHelper::DataPath()) + "/%2E%2E/%2e%2e/secret.txt";
    // The other two addresses fail on their form: one has a scheme other than the web's, the other
    // has none.
    for (const std::string& address :
         {outside, escaped, std::string("ftp://127.0.0.1/song.txt"), std::string("song.txt")}) {
        SCOPED_TRACE(address);
        engine::testing::LogCapture log;
        EXPECT_FALSE(Await(Handle::ToWebRequestHandle(address)->LoadAsText()));
        EXPECT_TRUE(log.Contains(LogType::Error, "[WebRequest] Refused address : " + address));
        EXPECT_TRUE(log.Contains(LogType::Error, "[WebRequest] Failed to load from :" + address));
    }
}

TEST_F(LoaderPipelineTest, CacheNamesCannotLeaveTheCacheFolder) {
    // Slashes in both names turn into underscores: "a/b" becomes the folder "a_b", and
    // "../../escape" becomes the single file name ".._.._escape". The dots are harmless there, as
    // the name is no longer a path of several parts.
    const auto text =
        Await(Handle::ToWebRequestHandle(url)->SetFileName("../../escape")->SetFolder("a/b")->LoadAsText());
    ASSERT_TRUE(text);
    EXPECT_TRUE(fs::exists(CacheFolder("a_b") / ".._.._escape"));
    EXPECT_FALSE(fs::exists(fs::path(tempFolder()) / "escape"));
}

}  // namespace
}  // namespace Toolkit::Depotra2::testing
