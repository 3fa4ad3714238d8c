/*
 * Checks how the loader decides between a stored copy and a new download. Copies carry their
 * Last-Modified time as ticks at the end of the file name; before such a copy is used, a HEAD
 * request sends that time as If-Modified-Since, and a GET follows unless the answer is 304. The
 * tests place files in the cache or embedded folder, load through a handle, and then compare the
 * text, the requests the server saw and the files left behind.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "toolkit/tests/LoaderTest.h"

namespace Toolkit::Depotra2::testing {
namespace {
namespace fs = std::filesystem;
using engine::LogType;

class LoaderFreshnessTest : public LoaderTest {
protected:
    // Serves body stamped kJan2024; answers 304 to a matching If-Modified-Since unless told to ignore it.
    void ServeSong(const std::string& body, bool honourStamp = true, bool headFails = false) {
        const auto handler = [body, honourStamp](const httplib::Request& request,
                                                 httplib::Response& response) {
            response.set_header("Last-Modified", kJan2024);
            // A request without the header reads as an empty string, so it falls through and gets
            // the body.
            if (honourStamp && request.get_header_value("If-Modified-Since") == kJan2024) {
                response.status = 304;
                return;
            }
            response.set_content(body, "text/plain");
        };
        server->Get("/song.txt", handler);
        server->Head("/song.txt",
                     [handler, headFails](const httplib::Request& request, httplib::Response& response) {
                         // Fails the HEAD alone; a GET for the same path still goes through
                         // handler.
                         if (headFails)
                             response.status = 500;
                         else
                             handler(request, response);
                     });
    }
};

TEST_F(LoaderFreshnessTest, DownloadIsStoredUnderItsLastModifiedTicks) {
    ServeSong("fresh");
    // Three forms of the header give three names: a valid date gives the ticks suffix, no header
    // gives no suffix, and a date that cannot be parsed gives "_0".
    server->Get("/plain.txt", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("plain", "text/plain");
    });
    server->Get("/odd.txt", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Last-Modified", "yesterday");
        response.set_content("odd", "text/plain");
    });
    // Already has the name that the unstamped download will use, to show that the download
    // replaces it.
    WriteFile(CacheFolder() / "plain_txt", "old");

    for (const char* path : {"/song.txt", "/plain.txt", "/odd.txt"})
        EXPECT_TRUE(Await(AWebRequestHandleExtension::ToWebRequestHandle(server->url(path))->LoadAsText()));

    EXPECT_EQ(CacheFiles(),
              (std::vector<std::string>{"odd_txt_0", "plain_txt", std::string("song_txt_") + kJan2024Ticks}));
    // The list of names would look the same if the old file had been kept, so the content is read
    // as well.
    std::ifstream plain(CacheFolder() / "plain_txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(plain), {}), "plain");
}

TEST_F(LoaderFreshnessTest, LocalCopyIsRevalidatedBeforeUse) {
    const std::string stamped = std::string("song_txt_") + kJan2024Ticks;
    // Each row sets up where the copy lies and how the server behaves, then gives the expected
    // text and request counts. In "HEAD fails" the check is answered with 500, so the copy is not
    // used: one HEAD, one GET, and the text is "server". With useLocalFirst the copy is used
    // without a check, so both counts are 0.
    const struct {
        const char* label;
        bool diskCopy;
        bool embeddedCopy;
        bool honourStamp;
        bool headFails;
        bool useLocalFirst;
        const char* text;
        int heads;
        int gets;
    } cases[] = {
        {"304 keeps the disk copy", true, false, true, false, false, "disk", 1, 0},
        {"server ignores the stamp", true, false, false, false, false, "server", 1, 1},
        {"HEAD fails", true, false, true, true, false, "server", 1, 1},
        {"embedded copy only, 304", false, true, true, false, false, "embedded", 1, 0},
        {"local first asks nobody", true, false, true, false, true, "disk", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ServeSong("server", c.honourStamp, c.headFails);
        // The server's request list keeps growing across the cases, so each one counts from where
        // the previous one ended.
        const size_t headsBefore = Requests("HEAD").size();
        const size_t getsBefore = Requests("GET").size();
        // The memory cache has to go along with the folder, or an earlier case's text could be
        // served without reaching the disk logic.
        fs::remove_all(DepotraFileHelper::DataPath());
        AWebRequestHandle::ClearAllCache();
        if (c.diskCopy) WriteFile(CacheFolder() / stamped, "disk");
        SetEmbedList(c.embeddedCopy ? stamped : "");
        if (c.embeddedCopy)
            WriteFile(fs::path(DepotraFileHelper::StreammingPath()) / "default" / stamped, "embedded");
        const std::string url = server->url("/song.txt");
        // The log names the place the text came from; for a stored copy that is the file's own web
        // path, not the requested address.
        const std::string local = DepotraFileHelper::FileToSAWebPath(
            ((c.diskCopy ? CacheFolder() : fs::path(DepotraFileHelper::StreammingPath()) / "default") /
             stamped)
                .string());

        engine::testing::LogCapture log;
        const auto handle =
            AWebRequestHandleExtension::ToWebRequestHandle(url)->SetUseLocalFirst(c.useLocalFirst);
        const auto text = Await(handle->LoadAsText());

        ASSERT_TRUE(text);
        EXPECT_EQ(*text, c.text);
        const auto heads = Requests("HEAD");
        EXPECT_EQ(static_cast<int>(heads.size() - headsBefore), c.heads);
        // The date sent must be the exact header text, though the file name holds nothing but
        // ticks, so the conversion has to work in both directions.
        for (size_t i = headsBefore; i < heads.size(); ++i)
            EXPECT_EQ(heads[i].headers.find("If-Modified-Since")->second, kJan2024);
        // In the "HEAD fails" case the server would answer 304 to a matching stamp, so getting a
        // body shows that the follow-up GET does not carry one.
        EXPECT_EQ(static_cast<int>(Requests("GET").size() - getsBefore), c.gets);
        const bool fromServer = std::string(c.text) == "server";
        EXPECT_TRUE(log.Contains(LogType::Log, "[WebRequest] Success from: " + (fromServer ? url : local) +
                                                   " with modify: " + (fromServer ? "True" : "False")));
        EXPECT_EQ(log.Contains(LogType::Error, "[WebRequest] Check File Is Modify Error : " + url + " "),
                  c.headFails);
        // Using an embedded copy does not write a second one to the cache folder.
        if (c.embeddedCopy) EXPECT_TRUE(CacheFiles().empty());
    }
}

TEST_F(LoaderFreshnessTest, TheCheckCarriesNoHandleHeaders) {
    ServeSong("server");
    WriteFile(CacheFolder() / (std::string("song_txt_") + kJan2024Ticks), "disk");
    // Even with SetForceLoad the existing copy leads to a HEAD, and the handle's own headers stay
    // off that request.
    const auto handle = AWebRequestHandleExtension::ToWebRequestHandle(server->url("/song.txt"))
                            ->SetHeader("a", "1")
                            ->SetHeader("a", "2")
                            ->SetForceLoad(true);
    ASSERT_TRUE(Await(handle->LoadAsText()));
    ASSERT_EQ(Requests("HEAD").size(), 1u);
    EXPECT_FALSE(Requests("HEAD")[0].headers.contains("a"));

    server->Get("/other.txt", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("x", "text/plain");
    });
    const auto other = AWebRequestHandleExtension::ToWebRequestHandle(server->url("/other.txt"))
                           ->SetHeader("a", "1")
                           ->SetHeader("a", "2");
    ASSERT_TRUE(Await(other->LoadAsText()));
    const auto gets = Requests("GET");
    // The list covers the whole test, so a count of 1 also shows that the first load ended with
    // its 304 and sent no GET.
    ASSERT_EQ(gets.size(), 1u);
    // Setting the same header twice keeps the first value, so the server sees "1" and not "2".
    EXPECT_EQ(gets[0].headers.find("a")->second, "1");
}

TEST_F(LoaderFreshnessTest, CutOffDownloadLeavesNothingToRevalidate) {
    // Shared with the server's threads, and outliving this body until the server stops.
    const auto calls = std::make_shared<std::atomic<int>>(0);
    server->Get("/song.txt", [calls](const httplib::Request& request, httplib::Response& response) {
        response.set_header("Last-Modified", kJan2024);
        // Acts as the trap of the test: had the five bytes been stored under the stamp, the next
        // load would be told 304 and return "short".
        if (!request.get_header_value("If-Modified-Since").empty()) {
            response.status = 304;
            return;
        }
        // The counter goes up after the comparison, so the first download is cut off and later
        // ones are whole.
        if ((*calls)++ == 0) {
            // Promises 1000 bytes, sends 5, then drops the connection.
            response.set_content_provider(1000, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("short", 5);
                return false;
            });
            return;
        }
        response.set_content("whole", "text/plain");
    });
    // What a write killed before its rename leaves behind.
    WriteFile(CacheFolder() / (std::string("song_txt_") + kJan2024Ticks + ".tmp"), "partial");
    const std::string url = server->url("/song.txt");

    EXPECT_FALSE(Await(AWebRequestHandleExtension::ToWebRequestHandle(url)->LoadAsText()));
    // The failed download added no file. The leftover ".tmp" is still there, although its name
    // contains the same stamp.
    EXPECT_EQ(CacheFiles(), (std::vector<std::string>{std::string("song_txt_") + kJan2024Ticks + ".tmp"}));

    const auto text = Await(AWebRequestHandleExtension::ToWebRequestHandle(url)->LoadAsText());
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "whole");
    // No HEAD in either load means that the ".tmp" file was not taken for a copy worth checking.
    EXPECT_TRUE(Requests("HEAD").empty());
}

}  // namespace
}  // namespace Toolkit::Depotra2::testing
