/*
 * Runs the web helpers against a local HTTP server and checks what is sent, what the caller gets
 * back and what is logged. Results arrive while frames are stepped, so a test starts a call, steps
 * until the result is there and only then looks at it. The JSON request tests set the server's
 * reply with Answer before Run sends the request and waits for its task. Parameterised suites
 * cover probe statuses, reply bodies and addresses; the address suite needs neither server nor
 * SDK.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "services_sdk/Utils/JsonWebRequest.h"
#include "services_sdk/Utils/QTXUtils.h"
#include "services_sdk/Utils/WebAddress.h"
#include "services_sdk/Utils/WebUtils.h"
#include "services_sdk/tests/WebSdkTest.h"

namespace QTX {
namespace {

using engine::LogType;

class WebUtilsTest : public testing::WebSdkTest {};

struct WebProbeCase {
    int status;
    bool connected;
};

void PrintTo(const WebProbeCase& value, std::ostream* out) {
    *out << value.status;
}

class InternetProbeTest : public WebUtilsTest, public ::testing::WithParamInterface<WebProbeCase> {};

TEST_P(InternetProbeTest, CountsAnAnswerAsConnectedUnlessTheServerFailed) {
    const int status = GetParam().status;
    // The status is captured by value, so the handler holds no reference into the test body.
    _server.Get("/generate_204",
                [status](const httplib::Request&, httplib::Response& response) { response.status = status; });
    // The optional tells "not called yet" from "called with false".
    std::optional<bool> connected;
    WebUtils::CheckInternetConnection([&](bool value) { connected = value; });
    ASSERT_TRUE(StepUntil([&] { return connected.has_value(); }));
    EXPECT_EQ(*connected, GetParam().connected);
}

// A 429 still counts as connected, while 404 and 503 do not, so the result is not simply whether
// the status is in the 200 range.
INSTANTIATE_TEST_SUITE_P(Statuses, InternetProbeTest,
                         ::testing::Values(WebProbeCase{204, true}, WebProbeCase{200, true},
                                           WebProbeCase{429, true}, WebProbeCase{503, false},
                                           WebProbeCase{404, false}));

TEST_F(WebUtilsTest, AProbeWithNoServerGivesFalse) {
    // With the server stopped nothing answers the probe, yet the callback must still come, with
    // false.
    _server.Stop();
    std::optional<bool> connected;
    WebUtils::CheckInternetConnection([&](bool value) { connected = value; });
    ASSERT_TRUE(StepUntil([&] { return connected.has_value(); }));
    EXPECT_FALSE(*connected);
}

TEST_F(WebUtilsTest, PostJsonSendsTheHeadersInOrderAndTheBodyUnchanged) {
    _server.Post("/post", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{\"ok\":1}", "application/json");
    });
    // Holds characters outside ASCII, so any re-encoding or escaping on the way would show in the
    // comparison with the received body.
    const std::string body = "{\"name\":\"Đức 🎵\"}";
    std::optional<std::pair<bool, std::string>> answer;
    WebUtils::PostJson(
        _server.url("/post"), body, [&](bool ok, const std::string& text) { answer.emplace(ok, text); },
        WebUtils::HeaderList{{"X-First", "1"}, {"X-Second", "two"}});
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, std::make_pair(true, std::string("{\"ok\":1}")));
    const auto requests = _server.requests();
    // An assertion that ends the test, because the lines after it index the first request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, body);
    EXPECT_EQ(requests[0].headers.find("X-First")->second, "1");
    EXPECT_EQ(requests[0].headers.find("X-Second")->second, "two");
}

TEST_F(WebUtilsTest, PostJsonReportsAServerErrorWithItsText) {
    _server.Post("/post",
                 [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
    std::optional<std::pair<bool, std::string>> answer;
    WebUtils::PostJson(_server.url("/post"), "{}",
                       [&](bool ok, const std::string& text) { answer.emplace(ok, text); });
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->first);
    // Only the status number is looked for, which leaves the wording of the error free.
    EXPECT_NE(answer->second.find("500"), std::string::npos);
}

// A carriage return and line feed inside the value would end the header and begin another one
// called "Injected". The post must fail through its callback and the server must see no request at
// all.
TEST_F(WebUtilsTest, PostJsonReportsABadHeaderInsteadOfSending) {
    std::optional<std::pair<bool, std::string>> answer;
    WebUtils::PostJson(
        _server.url("/post"), "{}", [&](bool ok, const std::string& text) { answer.emplace(ok, text); },
        WebUtils::HeaderList{{"X-Bad", "a\r\nInjected: 1"}});
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->first);
    EXPECT_TRUE(_server.requests().empty());
}

TEST_F(WebUtilsTest, DownloadUrlHandsOverTheTextOrTheError) {
    _server.Get("/file.txt", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("hello", "text/plain");
    });
    // The outer optional says whether the callback has run; the inner one is the text, or empty
    // after a failure. Assigning an empty inner value still fills the outer one, so the wait ends
    // in both cases.
    std::optional<std::optional<std::string>> text;
    QTXUtils::DownloadURL(_server.url("/file.txt"), [&](std::optional<std::string> value) { text = value; });
    ASSERT_TRUE(StepUntil([&] { return text.has_value(); }));
    EXPECT_EQ(*text, std::optional<std::string>("hello"));

    // Without the reset the second wait would end at once on the first download's result.
    text.reset();
    std::string error;
    QTXUtils::DownloadURL(
        _server.url("/missing"), [&](std::optional<std::string> value) { text = value; },
        [&](const std::string& message) { error = message; });
    ASSERT_TRUE(StepUntil([&] { return text.has_value(); }));
    EXPECT_EQ(*text, std::nullopt);
    // The message is read as soon as the empty text has arrived, so the error callback must have
    // run by then.
    EXPECT_NE(error.find("404"), std::string::npos);
    EXPECT_TRUE(_log.Contains(LogType::Warning,
                              "KelQTX Download error <" + _server.url("/missing") + ">\nProtocolError"));
}

// The envelope's payload in these tests; the request names it in its warnings.
namespace reply {
// The default score of 0 is what later tests check to show that data was left alone, so their
// replies carry another score or none.
struct Payload {
    int32_t score = 0;
    std::string name;

    // A reply without "name" is still accepted, as the redirect test shows, but a score of the
    // wrong type, such as "seven", makes the parse fail.
    void FromJson(const engine::JsonReader& reader) {
        reader.Read("score", score);
        reader.Read("name", name);
    }
};
}  // namespace reply

class JsonWebRequestTest : public WebUtilsTest {
protected:
    // Sets the fixed reply for posts to /api; the handler owns its copy of the body, so a
    // temporary string may be passed.
    void Answer(std::string body) {
        _server.Post("/api", [body = std::move(body)](const httplib::Request&, httplib::Response& response) {
            response.set_content(body, "application/json");
        });
    }
    std::shared_ptr<JsonWebRequest<reply::Payload>> Run(const std::string& url,
                                                        const std::string& token = "tok") {
        auto request = std::make_shared<JsonWebRequest<reply::Payload>>(url, "{\"q\":1}", token);
        auto task = request->Send();
        // EXPECT rather than ASSERT, because the ASSERT macros can only be used in functions
        // returning void. If the wait runs out, the request is still returned, unfinished.
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        return request;
    }
};

// An error object alone does not make the answer an error: with its message empty, data is filled
// and the flag stays false.
TEST_F(JsonWebRequestTest, FillsDataFromAnAnswerWithAnEmptyErrorMessage) {
    Answer(R"({"data":{"score":7,"name":"x"},"error":{"error":"","message":"","statusCode":"200"}})");
    const auto request = Run(_server.url("/api"));
    EXPECT_FALSE(request->isResponseError);
    EXPECT_EQ(request->data.score, 7);
    EXPECT_EQ(request->data.name, "x");

    const auto requests = _server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, "{\"q\":1}");
    // The token travels twice: after the lower-case word "bearer" in Authorization, and bare in
    // api-token.
    EXPECT_EQ(requests[0].headers.find("Authorization")->second, "bearer tok");
    EXPECT_EQ(requests[0].headers.find("Content-Type")->second, "application/json");
    EXPECT_EQ(requests[0].headers.find("api-token")->second, "tok");
}

TEST_F(JsonWebRequestTest, AnErrorMessageMarksTheAnswerAndKeepsData) {
    Answer(R"({"data":{"score":7},"error":{"error":"E1","message":"denied","statusCode":"403"}})");
    const auto request = Run(_server.url("/api"));
    EXPECT_TRUE(request->isResponseError);
    // The reply did carry a score of 7, but a non-empty error message keeps it out of data.
    EXPECT_EQ(request->data.score, 0);
    EXPECT_TRUE(_log.Contains(LogType::Warning, "KelQTX server return error: errorMessage = denied"));
}

struct BodyCase {
    const char* body;
    // Expected isResponseError: false where the answer counts as empty, true where parsing fails.
    bool responseError;
    const char* warning;
};

// PrintToString adds quotes, so the empty body is still visible in the output.
void PrintTo(const BodyCase& value, std::ostream* out) {
    *out << ::testing::PrintToString(std::string(value.body));
}

class JsonWebRequestBodyTest : public JsonWebRequestTest, public ::testing::WithParamInterface<BodyCase> {};

// An empty answer only warns; one that is not the envelope is a parse failure.
TEST_P(JsonWebRequestBodyTest, AnAnswerOutsideTheEnvelopeKeepsData) {
    Answer(GetParam().body);
    const auto request = Run(_server.url("/api"));
    EXPECT_EQ(request->isResponseError, GetParam().responseError);
    EXPECT_EQ(request->data.score, 0);
    EXPECT_TRUE(_log.Contains(LogType::Warning, GetParam().warning));
}

// "null" is valid JSON but is treated like an empty body. "[1]" is valid too, but an array is not
// the envelope, and the last body is an envelope whose score has the wrong type.
INSTANTIATE_TEST_SUITE_P(Bodies, JsonWebRequestBodyTest,
                         ::testing::Values(BodyCase{"", false, "KelQTX Response parse fail???\n"},
                                           BodyCase{"null", false, "KelQTX Response parse fail???\nnull"},
                                           BodyCase{"not json", true, "KelQTX Error parsing Payload: "},
                                           BodyCase{"[1]", true, "KelQTX Error parsing Payload: "},
                                           BodyCase{R"({"data":{"score":"seven"}})", true,
                                                    "KelQTX Error parsing Payload: "}));

TEST_F(JsonWebRequestTest, ATransportFailureWarnsWithTheStatus) {
    _server.Post("/api", [](const httplib::Request&, httplib::Response& response) { response.status = 502; });
    const auto request = Run(_server.url("/api"));
    // A failed status only warns; the flag stays false, unlike for a reply that cannot be parsed
    // or a request refused before sending.
    EXPECT_FALSE(request->isResponseError);
    EXPECT_TRUE(_log.Contains(LogType::Warning, "KelQTX " + _server.url("/api") + " returned 502: "));
}

// The address is plain http and not loopback, so the request is refused: the task completes, but
// isDone stays false. The reserved .invalid domain never resolves to a real host.
TEST_F(JsonWebRequestTest, ATokenIsNeverSentInClearTextToAnotherMachine) {
    const auto request = Run("http://example.invalid/api");
    EXPECT_TRUE(request->isResponseError);
    EXPECT_FALSE(request->isDone());
}

TEST_F(JsonWebRequestTest, AHeaderTheClientRefusesFailsTheRequestUnsent) {
    // A working reply is in place, so a request that did get through would show up as a score of
    // 7.
    Answer(R"({"data":{"score":7}})");
    using Headers = std::unordered_map<std::string, std::string>;
    // The first case breaks the headers through the token itself; the second has a good token and
    // a bad extra header, with a bare line feed instead of the full pair.
    const std::vector<std::pair<std::string, Headers>> cases{{"to\r\nken", {}},
                                                             {"tok", {{"X-Bad", "a\nInjected: 1"}}}};
    for (const auto& [token, headers] : cases) {
        const auto request =
            std::make_shared<JsonWebRequest<reply::Payload>>(_server.url("/api"), "{}", token);
        request->SetRequestHeader(headers);
        const auto task = request->Send();
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(request->isResponseError) << token;
        EXPECT_EQ(request->data.score, 0);
    }
    EXPECT_TRUE(_server.requests().empty());
    EXPECT_TRUE(_log.Contains(LogType::Warning, "KelQTX " + _server.url("/api") + " not sent: "));
}

// The request's own server on this machine redirects to a second one, which must never see the token.
TEST_F(JsonWebRequestTest, TheTokenGoesOnlyToItsOwnOriginAcrossRedirects) {
    // An origin is scheme, host and port together, so a second server with its own port is another
    // origin.
    engine::testing::LocalHttpServer other;
    other.Post("/steal", [](const httplib::Request&, httplib::Response& response) {
        // This score would appear in data if the redirect were followed.
        response.set_content(R"({"data":{"score":666}})", "application/json");
    });
    const std::string away = "http://localhost:" + std::to_string(other.port()) + "/steal";
    Answer(R"({"data":{"score":7}})");
    for (const auto& [path, target] : {std::pair{"/moved", _server.url("/api")}, std::pair{"/away", away}}) {
        _server.Post(path, [target](const httplib::Request&, httplib::Response& response) {
            // A 307 asks the client to repeat the same method and body at the new address, so
            // following it would mean posting again.
            response.status = 307;
            response.set_header("Location", target);
        });
    }

    EXPECT_EQ(Run(_server.url("/moved"))->data.score, 7);
    const auto served = _server.requests();
    // One request for /moved and one for /api after the redirect; the second must still carry the
    // token, since the origin has not changed.
    ASSERT_EQ(served.size(), 2u);
    EXPECT_EQ(served[1].headers.find("api-token")->second, "tok");

    const auto refused = Run(_server.url("/away"));
    EXPECT_EQ(refused->data.score, 0);
    // Checked at the other server itself: it got no request at all, not merely one without the
    // token.
    EXPECT_TRUE(other.requests().empty());
    EXPECT_TRUE(_log.Contains(LogType::Warning, "KelQTX " + _server.url("/away") +
                                                    " returned 307: Redirect to " + away + " refused"));

    // A JSON post with headers of its own keeps them to its origin too.
    std::optional<std::pair<bool, std::string>> answer;
    WebUtils::PostJson(
        _server.url("/away"), "{}", [&](bool ok, const std::string& text) { answer.emplace(ok, text); },
        WebUtils::HeaderList{{"Authorization", "bearer tok"}});
    ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->first);
    // PostJson hands the reason for the refusal to its callback, where the JSON request wrote it
    // to the log.
    EXPECT_TRUE(answer->second.starts_with("Redirect to " + away + " refused")) << answer->second;
    EXPECT_TRUE(other.requests().empty());
    other.Stop();
}

TEST_F(WebUtilsTest, PostsGiveUpOnAServerThatNeverAnswers) {
    // Shared with the handler, which may still be waking when the test ends.
    struct Hold {
        std::mutex mutex;
        std::condition_variable released;
        bool done = false;
    };
    const auto hold = std::make_shared<Hold>();
    _server.Post("/hang", [hold](const httplib::Request&, httplib::Response&) {
        std::unique_lock lock(hold->mutex);
        // Waiting gives up the mutex, so the test can set done. The predicate covers spurious
        // wake-ups and a release that happens before the wait begins.
        hold->released.wait(lock, [&] { return hold->done; });
    });
    std::optional<std::pair<bool, std::string>> answer;
    // No extra headers and a timeout of 1 second. StepUntil sleeps 200 microseconds in up to 20000
    // rounds, at least 4 seconds in all, so the timeout falls within its bound.
    WebUtils::PostJson(
        _server.url("/hang"), "{}", [&](bool ok, const std::string& text) { answer.emplace(ok, text); },
        std::nullopt, 1);
    // The outcome is kept and asserted only after the handler is released. A failing ASSERT here
    // would leave the test early, with the handler still blocked on a flag that nobody sets.
    const bool answered = StepUntil([&] { return answer.has_value(); });
    {
        std::lock_guard lock(hold->mutex);
        hold->done = true;
    }
    hold->released.notify_all();
    ASSERT_TRUE(answered);
    EXPECT_FALSE(answer->first);
    // Leaves out the first letter, so both "Timed out" and "timed out" match.
    EXPECT_NE(answer->second.find("imed out"), std::string::npos) << answer->second;
    EXPECT_EQ(WebUtils::kPostTimeoutSeconds, 30);
    // The request is built but not sent; this and the line above check the default timeouts
    // without waiting them out.
    EXPECT_EQ(JsonWebRequest<reply::Payload>("http://127.0.0.1/", "{}", "tok").timeout(), 30);
}

struct AddressCase {
    const char* url;
    // The result expected from IsSecureOrLoopback.
    bool safe;
};

void PrintTo(const AddressCase& value, std::ostream* out) {
    *out << value.url;
}

class WebAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressTest, TrustsOnlyHttpsOrLoopback) {
    EXPECT_EQ(WebAddress::IsSecureOrLoopback(GetParam().url), GetParam().safe) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, WebAddressTest,
    ::testing::Values(
        AddressCase{"https://api.example.com/x", true}, AddressCase{"HTTPS://api.example.com", true},
        AddressCase{"http://127.0.0.1:8080/x", true}, AddressCase{"http://127.1.2.3/", true},
        AddressCase{"http://localhost/x", true}, AddressCase{"http://[::1]:80/", true},
        AddressCase{"http://api.example.com/x", false}, AddressCase{"http://127.0.0.1.evil.com/", false},
        AddressCase{"http://localhost.evil.com/", false}, AddressCase{"http://127.0.0.1@evil.com/", false},
        AddressCase{"ftp://127.0.0.1/", false}, AddressCase{"127.0.0.1/x", false}));

}  // namespace
}  // namespace QTX
