/*
 * Runs WebRequest and WebClient against an HTTP server on the same machine. Transfers go on in the
 * background, but a request that has been sent over the network gets its outcome during a frame
 * step on the main thread, so tests send, step frames until the request is done, and then read the
 * result. The fixture keeps the tasks and a gate that can hold a handler, which is how tests catch
 * a request in flight. They cover headers and bodies, statuses and failures, limits, redirects,
 * threads, abort and shutdown.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Async/Task.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Net/WebClient.h"
#include "platform/Net/WebRequest.h"
#include "platform/Runtime/Runtime.h"
#include "platform/tests/support/EngineTest.h"
#include "platform/tests/support/LocalHttpServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Result = WebRequest::Result;

// Holds a handler until the test opens it (or a safety limit passes), to keep a request running.
class Gate {
public:
    // The predicate covers both a gate opened before the wait and a spurious wake-up. The result
    // is ignored on purpose of the limit: after ten seconds the handler simply goes on and
    // answers.
    void Wait() {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, 10s, [this] { return _open; });
    }
    // Once open, the gate stays open, so later waits return at once. The inner block releases the
    // mutex before the notification, so a woken thread need not wait for it.
    void Open() {
        {
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    // Guarded by _mutex, since the test's thread writes it and server threads read it.
    bool _open = false;
};

// Shared by both suites below: a local server, the gate, and helpers that send requests and step
// frames.
class WebRequestFixture : public testing::EngineTest {
protected:
    // The order matters: opening the gate first frees a handler that is still held, so the server
    // is not stopped with one waiting, and the engine goes last.
    void TearDown() override {
        _gate.Open();
        _server.Stop();
        testing::EngineTest::TearDown();
    }

    // Steps frames (letting the worker run between them) until the request is done.
    static void StepUntilDone(const WebRequest& request) {
        StepUntil([&] { return request.isDone(); });
    }
    // Gives up quietly after 20000 steps, roughly 20 seconds or more with the pauses, so a caller
    // has to check the outcome itself. The second call of done() spares the pause once the
    // condition holds; it must therefore bear being called repeatedly.
    template <typename Done>
    static void StepUntil(Done done) {
        for (int i = 0; i < 20000 && !done(); ++i) {
            Step();
            if (!done()) std::this_thread::sleep_for(1ms);
        }
    }

    // Keeps the returned task for the length of the test and hands the request back, so calls can
    // be chained.
    std::shared_ptr<WebRequest> Send(std::shared_ptr<WebRequest> request) {
        _tasks.push_back(request->SendWebRequest());
        return request;
    }
    // Sends and then steps until the request is done; the request must not have been sent before,
    // since a second send throws.
    std::shared_ptr<WebRequest> Fetch(std::shared_ptr<WebRequest> request) {
        Send(request);
        StepUntilDone(*request);
        return request;
    }

    // The handler does not answer until the gate opens. It captures the fixture, which TearDown
    // allows for by stopping the server before the members are destroyed.
    void ServeStalled(const std::string& path) {
        _server.Get(path, [this](const httplib::Request&, httplib::Response& response) {
            _gate.Wait();
            response.set_content("late", "text/plain");
        });
    }

    testing::LocalHttpServer _server;
    Gate _gate;
    std::vector<Task<void>> _tasks;
};

class WebRequestTest : public WebRequestFixture {};
// Adds nothing to the fixture; the separate suite name lets the tests with several requests or a
// shutdown be picked by a filter.
class WebRequestThreadsTest : public WebRequestFixture {};

TEST_F(WebRequestTest, AnOutcomeWaitedForLandsOnTheNextFrame) {
    // Atomic because the handler counts on a server thread while the test reads on its own.
    std::atomic<int> arrived = 0;
    _server.Get("/held", [&](const httplib::Request&, httplib::Response& response) {
        ++arrived;
        _gate.Wait();
        response.set_content("late", "text/plain");
    });
    const auto request = Send(WebRequest::Get(_server.url("/held")));
    WebClient& client = WebClient::Instance();
    // Not ready and not held yet: the wait gives up at its time-out.
    EXPECT_FALSE(client.WaitForOutcomes(nullptr, 5ms));
    // Tells the client how many requests are stuck in a handler. With the one request sent also
    // held, there is no outcome to wait for, and the wait below ends with true although nothing is
    // ready.
    const auto held = [&] { return static_cast<std::size_t>(arrived.load()); };
    ASSERT_TRUE(client.WaitForOutcomes(held, 10s));
    // Frames alone must not finish a request whose answer is still held back.
    Step(3);
    EXPECT_FALSE(request->isDone());

    _gate.Open();
    // Without a held count the wait can end well only through a real outcome. That outcome is then
    // counted as ready, but the request is not done until the next step delivers it.
    ASSERT_TRUE(client.WaitForOutcomes(nullptr, 10s));
    EXPECT_EQ(client.readyCount(), 1u);
    Step();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->text(), "late");
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(WebRequestTest, GetReadsTextAndHeadersAndSendsRequestHeaders) {
    _server.Get("/text", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("X-Served-By", "local");
        response.set_content("hello", "text/plain");
    });
    auto request = WebRequest::Get(_server.url("/text"));
    request->SetRequestHeader("If-Modified-Since", "Tue, 01 Dec 2026 10:00:00 GMT");
    request->SetRequestHeader("X-Token", "first");
    // Header names ignore case, so this replaces "first"; the server must see one X-Token header,
    // with the value "second".
    request->SetRequestHeader("x-token", "second");
    Fetch(request);

    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "hello");
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->GetResponseHeader("x-served-by"), "local");
    EXPECT_EQ(request->GetResponseHeader("CONTENT-TYPE"), "text/plain");
    EXPECT_EQ(request->responseHeaders().at("Content-Length"), "5");
    // An absent header gives nullopt, which keeps it distinct from one that is present but empty.
    EXPECT_EQ(request->GetResponseHeader("X-Missing"), std::nullopt);

    const auto log = _server.requests();
    // Stops the test if the log is empty, because log[0] is read next.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "GET");
    EXPECT_EQ(log[0].path, "/text");
    EXPECT_EQ(log[0].headers.find("If-Modified-Since")->second, "Tue, 01 Dec 2026 10:00:00 GMT");
    EXPECT_EQ(log[0].headers.count("X-Token"), 1u);
    EXPECT_EQ(log[0].headers.find("X-Token")->second, "second");
}

TEST_F(WebRequestTest, GetKeepsBinaryBodyExactly) {
    std::string bytes;
    // 70000 bytes run through all 256 values 273 times and 112 bytes more, so zero bytes and line
    // ends are included; a body handled as a C string or as text would come out short or changed.
    for (int i = 0; i < 70000; ++i)
        bytes.push_back(static_cast<char>(i % 256));
    _server.Get("/bytes", [bytes](const httplib::Request&, httplib::Response& response) {
        response.set_content(bytes, "application/octet-stream");
    });
    const auto request = Fetch(WebRequest::Get(_server.url("/bytes")));

    ASSERT_EQ(request->result(), Result::Success);
    // The sizes must match before memcmp, which reads bytes.size() bytes from both buffers.
    ASSERT_EQ(request->data().size(), bytes.size());
    EXPECT_EQ(std::memcmp(request->data().data(), bytes.data(), bytes.size()), 0);
    EXPECT_EQ(request->downloadedBytes(), bytes.size());
    EXPECT_EQ(request->downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, HeadReadsHeadersWithoutBody) {
    // httplib also answers HEAD requests from its Get handlers, so no separate route is needed.
    _server.Get("/file.ogg", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Last-Modified", "Mon, 30 Nov 2026 08:00:00 GMT");
        response.set_content("body that a HEAD must not carry", "audio/ogg");
    });
    const auto request = Fetch(WebRequest::Head(_server.url("/file.ogg")));

    EXPECT_EQ(request->method(), "HEAD");
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), "");
    EXPECT_EQ(request->GetResponseHeader("last-modified"), "Mon, 30 Nov 2026 08:00:00 GMT");
    // The log shows that a real HEAD went out, not a GET whose body was thrown away.
    ASSERT_EQ(_server.requests().size(), 1u);
    EXPECT_EQ(_server.requests()[0].method, "HEAD");
}

TEST_F(WebRequestTest, PostSendsBodyAndContentType) {
    _server.Post("/submit", [](const httplib::Request& request, httplib::Response& response) {
        // A status other than 200 in the success range, which must reach responseCode unchanged.
        response.status = 201;
        response.set_content("echo:" + request.body, "application/json");
    });
    const std::string json = R"({"name":"\u00e9t\u00e9","score":12})";
    const auto request = Fetch(WebRequest::Post(_server.url("/submit"), json, "application/json"));

    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->responseCode(), 201);
    EXPECT_EQ(request->text(), "echo:" + json);
    const auto log = _server.requests();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].body, json);
    EXPECT_EQ(log[0].headers.find("Content-Type")->second, "application/json");
}

// Statuses of 400 and above become ProtocolError, with the status line as the error text, while
// 304 counts as a success with an empty body.
TEST_F(WebRequestTest, StatusCodesGiveTheirResults) {
    struct Case {
        int status;
        Result result;
        std::string error;
    };
    const Case cases[] = {
        {204, Result::Success, ""},
        {304, Result::Success, ""},
        {404, Result::ProtocolError, "HTTP/1.1 404 Not Found"},
        {429, Result::ProtocolError, "HTTP/1.1 429 Too Many Requests"},
        {500, Result::ProtocolError, "HTTP/1.1 500 Internal Server Error"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.status);
        const std::string path = "/status/" + std::to_string(test.status);
        _server.Get(path, [status = test.status](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            // 204 and 304 carry no body in HTTP, so only the error statuses get one.
            if (status >= 400) response.set_content("details", "text/plain");
        });
        const auto request = Fetch(WebRequest::Get(_server.url(path)));
        EXPECT_EQ(request->result(), test.result);
        EXPECT_EQ(request->responseCode(), test.status);
        EXPECT_EQ(request->error(), test.error);
        // The body of an error answer stays readable although the result is ProtocolError.
        EXPECT_EQ(request->text(), test.status >= 400 ? "details" : "");
    }
}

TEST_F(WebRequestTest, SlowResponseHitsTimeout) {
    _server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
        // Longer than the time-out of one second set below, yet short enough that the handler soon
        // ends by itself.
        std::this_thread::sleep_for(1500ms);
        response.set_content("too late", "text/plain");
    });
    auto request = WebRequest::Get(_server.url("/slow"));
    request->setTimeout(1);
    Fetch(request);

    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_NE(request->error(), "");
    // An answer that comes after the time-out must not show up in the request.
    EXPECT_EQ(request->text(), "");
}

TEST_F(WebRequestTest, BodyCutShortIsNeverSuccess) {
    _server.Get("/cut", [](const httplib::Request&, httplib::Response& response) {
        // Announces 100 bytes, sends 10 and then returns false, which makes httplib drop the
        // connection.
        response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("0123456789", 10);
            return false;
        });
    });
    const auto request = Fetch(WebRequest::Get(_server.url("/cut")));

    ASSERT_TRUE(request->isDone());
    // Either failure will do, as the broken body may be noticed by the connection or while the
    // data is processed; what counts is that a short body is not passed off as whole.
    EXPECT_TRUE(request->result() == Result::ConnectionError ||
                request->result() == Result::DataProcessingError);
    EXPECT_NE(request->error(), "");
}

// Two servers on this machine: the request's own and another one a redirect points at.
TEST_F(WebRequestTest, ASameOriginRequestFollowsRedirectsOnlyWithinItsOrigin) {
    testing::LocalHttpServer other;
    other.Get("/steal", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("stolen", "text/plain");
    });
    // The other server listens on its own port, and that alone makes it a different origin.
    const std::string away = "http://localhost:" + std::to_string(other.port()) + "/steal";
    _server.Get("/api", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("answer", "text/plain");
    });
    for (const auto& [path, target] : {std::pair{"/moved", _server.url("/api")}, std::pair{"/away", away}}) {
        _server.Get(path, [target](const httplib::Request&, httplib::Response& response) {
            // 307 asks the client to repeat the request with the same method at the address in
            // Location.
            response.status = 307;
            response.set_header("Location", target);
        });
    }
    // Sends a fresh request with a token header under the given redirect rule, so the server logs
    // show how far the header travelled.
    const auto secret = [this](const std::string& path, WebRequest::Redirects redirects) {
        auto request = WebRequest::Get(_server.url(path));
        request->SetRequestHeader("api-token", "secret");
        request->setRedirects(redirects);
        return Fetch(request);
    };

    const auto within = secret("/moved", WebRequest::Redirects::SameOrigin);
    EXPECT_EQ(within->result(), Result::Success);
    EXPECT_EQ(within->text(), "answer");
    const auto served = _server.requests();
    // The first entry is /moved and the second the followed request to /api, which must still
    // carry the token.
    ASSERT_EQ(served.size(), 2u);
    EXPECT_EQ(served[1].path, "/api");
    EXPECT_EQ(served[1].headers.find("api-token")->second, "secret");

    const auto refused = secret("/away", WebRequest::Redirects::SameOrigin);
    // The refusal ends the request as a ConnectionError that names the target and the allowed
    // origin. The other server's empty log proves that it was not contacted at all, rather than
    // contacted and its answer dropped.
    EXPECT_EQ(refused->result(), Result::ConnectionError);
    EXPECT_EQ(refused->error(), "Redirect to " + away + " refused: the request may only go to " +
                                    WebRequest::OriginOf(_server.url("")));
    EXPECT_EQ(refused->text(), "");
    EXPECT_TRUE(other.requests().empty());

    // Without the restriction the redirect is followed anywhere.
    const auto followed = secret("/away", WebRequest::Redirects::Follow);
    EXPECT_EQ(followed->text(), "stolen");
    // One entry in all, from the unrestricted request; the refused one left none.
    EXPECT_EQ(other.requests().size(), 1u);
    // TearDown stops just the fixture's own server, so this local one is stopped here.
    other.Stop();
}

TEST(WebRequestOriginTest, AnOriginIsTheSchemeTheHostAndThePort) {
    // Scheme, host and port decide; the path, query and fragment do not. The first pair is equal
    // because host names ignore case and 443 is the default port of https. In the sixth, the text
    // before '@' is user information, so the host is evil.example.com.
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"https://api.example.com/v1", "https://API.example.com:443/v2?x=1", true},
        {"http://127.0.0.1:8080/a", "http://127.0.0.1:8080/b#c", true},
        {"https://api.example.com/v1", "http://api.example.com/v1", false},
        {"https://api.example.com/", "https://api.example.com:8443/", false},
        {"https://api.example.com/", "https://evil.example.com/", false},
        {"https://api.example.com@evil.example.com/", "https://api.example.com/", false},
        {"http://127.0.0.1:8080/", "http://localhost:8080/", false},
    };
    for (const auto& c : cases) {
        // Two addresses that could not be parsed would both give "" and compare as equal, so the
        // first must yield a real origin.
        EXPECT_FALSE(WebRequest::OriginOf(c.a).empty()) << c.a;
        EXPECT_EQ(WebRequest::OriginOf(c.a) == WebRequest::OriginOf(c.b), c.same) << c.a << " " << c.b;
    }
    // The normal form has a lower-case host and always spells out the port, even a default one.
    EXPECT_EQ(WebRequest::OriginOf("https://API.example.com/x"), "https://api.example.com:443");
    EXPECT_EQ(WebRequest::OriginOf("not an address"), "");
}

TEST_F(WebRequestTest, ABodyOverTheLimitEndsTheRequest) {
    // 5000 bytes lie above the limit of 4096 set below and just at the one given to the roomy
    // request.
    const std::string body(5000, 'x');
    _server.Get("/sized", [body](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, "text/plain");
    });
    // Streamed without a length, so only the bytes themselves tell.
    _server.Get("/streamed", [body](const httplib::Request&, httplib::Response& response) {
        // A chunked answer carries no Content-Length, so the client has to count the bytes as they
        // arrive.
        response.set_chunked_content_provider("text/plain", [body](size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size());
            sink.done();
            return true;
        });
    });
    for (const char* path : {"/sized", "/streamed"}) {
        auto request = WebRequest::Get(_server.url(path));
        request->setMaxResponseBytes(4096);
        Fetch(request);
        EXPECT_EQ(request->result(), Result::DataProcessingError) << path;
        EXPECT_EQ(request->error(), "The response is larger than the limit of 4096 bytes") << path;
        // Nothing of the part already received is handed out.
        EXPECT_EQ(request->text(), "") << path;

        auto roomy = WebRequest::Get(_server.url(path));
        // The limit is inclusive: a body of exactly that many bytes gets through.
        roomy->setMaxResponseBytes(body.size());
        EXPECT_EQ(Fetch(roomy)->text(), body) << path;
    }
    // The default is 32 * 1048576 = 33554432 bytes; the request is just asked for it and not sent.
    EXPECT_EQ(WebRequest::Get(_server.url("/sized"))->maxResponseBytes(), 32u << 20);
}

TEST_F(WebRequestTest, UnsupportedAddressesFailAtOnce) {
    // Two foreign schemes, an address without a scheme and one with an empty scheme.
    for (const std::string url :
         {"ftp://127.0.0.1/file", "gopher://127.0.0.1/", "127.0.0.1/no-scheme", "://x"}) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        Send(request);
        // No frame is stepped after sending: an address that cannot be fetched is settled within
        // SendWebRequest itself.
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(request->result(), Result::ConnectionError);
        EXPECT_NE(request->error(), "");
        // The task succeeds although the request failed. Failures are told through result() and
        // error(), so code that awaits a request has to look at these and cannot count on an
        // exception.
        EXPECT_EQ(_tasks.back().Status(), TaskStatus::Succeeded);
    }
}

TEST_F(WebRequestTest, ReadsFileAddresses) {
    // The name has a space and a letter outside ASCII, and goes into the address as it is, without
    // percent-encoding.
    const auto path = tempFolder() / "cached sóng.txt";
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(path, std::ios::binary) << "local copy";
    const auto found = Fetch(WebRequest::Get("file://" + path.string()));
    EXPECT_EQ(found->result(), Result::Success);
    EXPECT_EQ(found->text(), "local copy");

    // A file that does not exist is reported like a host that cannot be reached, as there is no
    // HTTP status to give.
    const auto missing = Fetch(WebRequest::Get("file://" + (tempFolder() / "missing.txt").string()));
    EXPECT_EQ(missing->result(), Result::ConnectionError);
    EXPECT_NE(missing->error(), "");
}

TEST_F(WebRequestTest, RejectsHeadersThatWouldBreakTheRequest) {
    auto request = WebRequest::Get(_server.url("/"));
    // A line break in the value would end this header and start another one, so it must be refused
    // when the header is set. A colon in the name would likewise move the border between name and
    // value.
    EXPECT_THROW(request->SetRequestHeader("X-Bad", "a\r\nInjected: yes"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("Bad:Name", "v"), std::invalid_argument);
    EXPECT_THROW(request->SetRequestHeader("", "v"), std::invalid_argument);
    EXPECT_THROW(request->setTimeout(-1), std::invalid_argument);
    Send(request);
    // Once sent, the request is frozen: late changes and a second send are errors of order and
    // throw logic_error, unlike the invalid_argument for bad values above.
    EXPECT_THROW(request->SetRequestHeader("X-Late", "v"), std::logic_error);
    EXPECT_THROW((void)request->SendWebRequest(), std::logic_error);
    // The result does not matter here; the request is just brought to its end before the test
    // returns.
    StepUntilDone(*request);
}

// Records where the coroutine resumes after the await. The request is taken by value, so the
// coroutine keeps it alive, but thread and stepping are references: the caller's variables must
// outlive the task.
Task<void> AwaitAndRecord(std::shared_ptr<WebRequest> request, std::thread::id& thread, bool& stepping) {
    co_await request->SendWebRequest();
    thread = std::this_thread::get_id();
    stepping = PlayerLoop::isStepping();
}

TEST_F(WebRequestTest, CompletesOnlyOnTheMainThreadDuringAFrameStep) {
    _server.Get("/text", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("hello", "text/plain");
    });
    const auto request = WebRequest::Get(_server.url("/text"));
    std::thread::id thread;
    bool stepping = false;
    // The coroutine runs at once up to its await, so the request is already sent when this
    // returns; the loop below relies on that, as it waits for bytes without stepping.
    const Task<void> task = AwaitAndRecord(request, thread, stepping);

    // The worker has the whole body, yet nothing changes until a frame is stepped.
    for (int i = 0; i < 10000 && request->downloadedBytes() < 5; ++i)
        std::this_thread::sleep_for(1ms);
    // Leaves time for a completion on the worker's thread to happen, so that the checks below
    // would catch it.
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->result(), Result::InProgress);
    EXPECT_EQ(task.Status(), TaskStatus::Pending);

    StepUntilDone(*request);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    // The test's own thread steps the frames, so this is the main thread; together with the flag
    // it shows that the await resumed inside a step.
    EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_TRUE(stepping);
    EXPECT_EQ(request->text(), "hello");
}

TEST_F(WebRequestThreadsTest, ConcurrentRequestsGetTheirOwnAnswers) {
    std::vector<std::shared_ptr<WebRequest>> requests;
    // All eight are sent before the first frame is stepped, so they overlap.
    for (int i = 0; i < 8; ++i) {
        const std::string path = "/item/" + std::to_string(i);
        _server.Get(path, [i](const httplib::Request&, httplib::Response& response) {
            // Both length and letter depend on the index: item 2 answers with 3000 times 'c'. A
            // body mixed up with another or cut short therefore cannot match.
            response.set_content(std::string(1000 * (i + 1), static_cast<char>('a' + i)), "text/plain");
        });
        requests.push_back(Send(WebRequest::Get(_server.url(path))));
    }
    // Waits for the whole set in whatever order the answers arrive.
    StepUntil([&] {
        for (const auto& request : requests)
            if (!request->isDone()) return false;
        return true;
    });
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(requests[i]->result(), Result::Success);
        EXPECT_EQ(requests[i]->text(), std::string(1000 * (i + 1), static_cast<char>('a' + i)));
    }
}

TEST_F(WebRequestThreadsTest, AbortEndsOnlyThatRequest) {
    ServeStalled("/stalled");
    _server.Get("/quick", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("quick", "text/plain");
    });
    const auto stalled = Send(WebRequest::Get(_server.url("/stalled")));
    // Aborting before the request has reached the server would test a different case, so the log
    // is awaited first.
    StepUntil([&] { return !_server.requests().empty(); });
    stalled->Abort();
    const auto quick = Fetch(WebRequest::Get(_server.url("/quick")));
    // The gate is still closed, so the aborted request has to finish without any answer from the
    // server.
    StepUntilDone(*stalled);

    EXPECT_EQ(stalled->result(), Result::ConnectionError);
    EXPECT_EQ(stalled->error(), "Request aborted");
    EXPECT_EQ(quick->result(), Result::Success);
    EXPECT_EQ(quick->text(), "quick");
    // Aborting a finished request changes nothing; the outcome stays as it was.
    stalled->Abort();
    EXPECT_EQ(stalled->error(), "Request aborted");
}

TEST_F(WebRequestThreadsTest, ShutdownEndsRunningRequests) {
    ServeStalled("/stalled");
    const auto request = Send(WebRequest::Get(_server.url("/stalled")));
    // Makes sure the request is in flight, with its handler held, when the engine goes down.
    StepUntil([&] { return !_server.requests().empty(); });
    ASSERT_TRUE(WebClient::isRunning());

    Runtime::Shutdown();
    EXPECT_FALSE(WebClient::isRunning());
    // No step comes after the shutdown, so Shutdown itself has to settle what is still running;
    // otherwise an awaiting caller would wait for good.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), Result::ConnectionError);

    // A later engine starts a fresh client.
    RuntimeOptions options;
    // The options belong to a new engine, so the data folder has to be given again; it stays
    // within the test's temporary folder.
    options.persistentDataPath = tempFolder() / "persistent";
    Runtime::Initialize(std::move(options));
    _server.Get("/after", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("again", "text/plain");
    });
    // The server was not touched by the shutdown, so this success depends on the new client alone.
    EXPECT_EQ(Fetch(WebRequest::Get(_server.url("/after")))->text(), "again");
}

}  // namespace
}  // namespace engine
