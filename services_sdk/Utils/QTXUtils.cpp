/*
 * Moves work onto the main thread, runs coroutines there, and supplies real-time waits, failure
 * texts, template matching and downloads. StartCoroutine and StopCoroutine go through
 * DoOnMainThread, which acts at once or queues the action in the facade's callback hub; DelayCall
 * and DownloadURL build on StartCoroutine. GetTimeDiffLastFire combines RealtimeNow with a
 * mutex-guarded table of earlier times. The server time and country calls forward to the facade's
 * services, whose providers can be set here only while its status is None.
 */
#include "services_sdk/Utils/QTXUtils.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <regex>
#include <thread>
#include <typeinfo>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/App/Application.h"
#include "platform/Async/Waits.h"
#include "platform/Loop/Time.h"
#include "platform/Net/WebRequest.h"
#include "platform/Util/Format.h"
#include "services_sdk/Core/KelQTX.h"
#include "services_sdk/Core/QTXException.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/QTXGeoLocation.h"
#include "services_sdk/Utils/QTXServerTime.h"

namespace QTX {
namespace {

// Falls back to the raw name when demangling fails. __cxa_demangle allocates its result with
// malloc, hence std::free as the deleter; the returned string is a copy made before that buffer is
// released.
std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? demangled.get() : name;
}

// Highest placeholder number SplitTemplate accepts. It creates a slot for each number up to the
// one it meets, so this bounds the table whatever the template says.
constexpr size_t kMaxPlaceholder = 1024;

// Last call time for each event name, in RealtimeNow seconds. The mutex covers every access to the
// map, since callers may be on different threads.
struct LastFire {
    std::mutex mutex;
    std::unordered_map<std::string, double> times;
};

LastFire& lastFire() {
    // Built on first use, and the language makes that initialisation thread-safe.
    static LastFire instance;
    return instance;
}

}  // namespace

bool QTXUtils::isOnMainThread() {
    const std::thread::id main = KelQTX::mainThreadId();
    // A default id stands for no thread, so before one is recorded the answer is false and
    // DoOnMainThread queues its action instead of running it.
    return main != std::thread::id() && main == std::this_thread::get_id();
}

void QTXUtils::DoOnMainThread(const engine::Delegate<>& action) {
    if (isOnMainThread()) {
        SafeInvoke(action);
        return;
    }
    DoOnceNextFrame(action);
}

void QTXUtils::DoOnceNextFrame(const engine::Delegate<>& action) {
    auto& hub = KelQTX::engineCallbacks();
    hub.AddCallback(hub.DoOnceNextFrame, action);
}

void QTXUtils::OnFrameUpdate(const engine::Delegate<>& action) {
    auto& hub = KelQTX::engineCallbacks();
    hub.AddCallback(hub.OnFrameUpdate, action);
}

std::string QTXUtils::ExceptionText(const std::exception_ptr& failure) {
    if (!failure) return "null";
    // An exception_ptr cannot be inspected directly, so the failure is rethrown and caught here to
    // learn its type.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return fmt::format("{}: {}", Demangle(typeid(exception).name()), exception.what());
    } catch (...) {
        // A thrown value outside std::exception has no message, so only its type is given: a
        // thrown int yields "int".
        const std::type_info* type = abi::__cxa_current_exception_type();
        return type ? Demangle(type->name()) : "unknown exception";
    }
}

void QTXUtils::LogFailure(const std::exception_ptr& failure) {
    QTXDebug::LogError(ExceptionText(failure));
}

void QTXUtils::LogWarningText(std::string_view message) {
    QTXDebug::LogWarning(message);
}

std::shared_ptr<QTXRoutine> QTXUtils::StartCoroutine(RoutineFunction routine) {
    auto handle = std::make_shared<QTXRoutine>(std::move(routine));
    // The captured handle keeps the routine alive until it starts, even if the caller drops the
    // returned one. Called from another thread, this returns before the routine has started.
    DoOnMainThread(engine::Delegate<>::Lambda([handle] { handle->StartRoutine(); }));
    return handle;
}

void QTXUtils::StopCoroutine(const std::shared_ptr<QTXRoutine>& handle) {
    if (!handle) return;
    DoOnMainThread(engine::Delegate<>::Lambda([handle] { handle->StopRoutine(); }));
}

void QTXUtils::DelayCall(float seconds, std::function<void()> action) {
    StartCoroutine([seconds, action = std::move(action)] { return DelayCallRoutine(seconds, action); });
}

engine::Task<void> QTXUtils::DelayCallRoutine(float seconds, std::function<void()> callback) {
    co_await WaitForSecondsRealtime(seconds, false);
    // Called directly: a failure ends the routine and reaches its guard.
    if (callback) callback();
}

engine::Task<void> QTXUtils::Timeout(float timeoutInSecs, std::function<bool()> completeCheckFunc) {
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    // Testing before the first wait lets a condition that already holds end without costing a
    // frame. An empty check also ends here, so the loop below can call it freely.
    if (!completeCheckFunc || completeCheckFunc()) co_return;
    for (;;) {
        co_await engine::NextFrame();
        // The limit is tested first, so the check is not called in a frame that is already too
        // late. With a limit of 0.5 and frames at 0.4 and 0.6 seconds, only the first frame calls
        // it. The caller is not told which of the two ended the wait.
        if (engine::Time::realtimeSinceStartupAsDouble() - start > timeoutInSecs) co_return;
        if (completeCheckFunc()) co_return;
    }
}

engine::Task<void> QTXUtils::WaitForSecondsRealtime(float duration, bool focusOnly) {
    if (focusOnly) {
        co_await WaitForSecondsWithFocusHandling(duration);
        co_return;
    }
    co_await engine::Delay(duration, engine::DelayType::Realtime);
}

engine::Task<void> QTXUtils::WaitForSecondsWithFocusHandling(float duration) {
    double elapsed = 0;
    double lastTimeStamp = engine::Time::realtimeSinceStartupAsDouble();
    // The handler below refers to this flag. The subscription is declared after it and so
    // destroyed first, which removes the handler while the flag still exists.
    bool focusChanged = false;
    // Unsubscribes however the wait ends, a stop of its routine included.
    struct Subscription {
        engine::Delegate<bool> handler;
        ~Subscription() { engine::Application::focusChanged() -= handler; }
    } subscription{engine::Delegate<bool>::Lambda([&focusChanged](bool) { focusChanged = true; })};
    engine::Application::focusChanged() += subscription.handler;
    while (duration > elapsed) {
        // Frames without focus add nothing and leave lastTimeStamp behind; the flag set by the
        // focus change then makes the next counted step drop that gap.
        if (engine::Application::isFocused())
            elapsed = UpdateElapsedTime(elapsed, lastTimeStamp, focusChanged);
        co_await engine::NextFrame();
    }
}

// With 2 seconds elapsed, a last stamp of 10 and a present time of 15, the result is 7; if focus
// changed in between, the stamp first moves to 15 and the result stays 2.
double QTXUtils::UpdateElapsedTime(double elapsed, double& lastTimeStamp, bool& focusChanged) {
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    if (focusChanged) {
        lastTimeStamp = now;
        focusChanged = false;
    }
    elapsed += now - lastTimeStamp;
    lastTimeStamp = now;
    return elapsed;
}

void QTXUtils::ThrowIf(bool condition, const std::string& message) {
    if (condition) throw QTXException(message);
}

void QTXUtils::ThrowExceptionIfEditor(std::string_view message) {
    QTXDebug::LogError(message);
}

double QTXUtils::RealtimeNow() {
    return isOnMainThread() ? engine::Time::realtimeSinceStartupAsDouble()
                            : KelQTX::realtimeSinceStartupAsDouble();
}

int32_t QTXUtils::GetTimeDiffLastFire(const std::string& eventName) {
    const double now = RealtimeNow();
    auto& state = lastFire();
    std::lock_guard lock(state.mutex);
    // One lookup both finds the entry and stores the first time. Calls at 10, 12.5 and 16 seconds
    // return 0, 2 and 4, because each call also becomes the start of the next interval.
    const auto [entry, first] = state.times.try_emplace(eventName, now);
    if (first) return 0;
    const double elapsed = now - entry->second;
    entry->second = now;
    // Rounded to the nearest whole second, halves to the even neighbour.
    return static_cast<int32_t>(std::nearbyint(elapsed));
}

void QTXUtils::ResetTimeDiffLastFire() {
    auto& state = lastFire();
    std::lock_guard lock(state.mutex);
    state.times.clear();
}

// Cuts the template at its placeholders and stores each piece under the number of the placeholder
// after it, with the tail last: "Level {0} of {1}!" gives "Level ", " of " and "!". A number that
// is skipped leaves an empty piece, which matches anywhere.
std::vector<std::string> QTXUtils::SplitTemplate(std::string_view templateText) {
    static const std::regex placeholder(R"(\{(\d+)\})");
    std::vector<std::string> segments;
    // The regex iterator walks std::string iterators, so it needs an owned string that outlives
    // the loop.
    const std::string text(templateText);
    size_t last = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) {
        const std::string digits = (*it)[1].str();
        size_t index = 0;
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // Placeholders are numbered in order; a wild number stays literal text instead of a huge table.
        if (parsed.ec != std::errc() || index > kMaxPlaceholder) continue;
        if (segments.size() <= index) segments.resize(index + 1);
        segments[index] = text.substr(last, static_cast<size_t>(it->position()) - last);
        // Advanced only for accepted placeholders, so a rejected one such as {2000} remains part
        // of the next piece.
        last = static_cast<size_t>(it->position() + it->length());
    }
    segments.push_back(text.substr(last));
    return segments;
}

// Each search starts where the previous piece ended. In "Level 3 of 9!" the pieces "Level ", " of
// " and "!" are found at 0, 7 and 12. Neither end is anchored, so extra text before the first
// piece or after the last still matches.
bool QTXUtils::AreSegmentsPresentInOrder(std::string_view text, const std::vector<std::string>& segments) {
    size_t from = 0;
    for (const auto& segment : segments) {
        const size_t found = text.find(segment, from);
        if (found == std::string_view::npos) return false;
        from = found + segment.size();
    }
    return true;
}

bool QTXUtils::IsFromTemplate(std::string_view text, std::string_view templateText) {
    return AreSegmentsPresentInOrder(text, SplitTemplate(templateText));
}

std::optional<engine::DateTime> QTXUtils::GetServerTime() {
    return KelQTX::ServerTime().GetTime();
}

void QTXUtils::GetServerTime(std::function<void(std::optional<engine::DateTime>)> callback) {
    KelQTX::ServerTime().GetTime(std::move(callback));
}

std::optional<std::string> QTXUtils::GetCountryCode() {
    return KelQTX::GeoLocation().GetCountryCode();
}

void QTXUtils::GetCountryCode(std::function<void(std::optional<std::string>)> callback) {
    KelQTX::GeoLocation().GetCountryCode(std::move(callback));
}

void QTXUtils::SetGeoLocationProvider(std::shared_ptr<IGeoLocationProvider> provider) {
    ThrowIf(KelQTX::status() != Status::None,
            "Please call SetGeoLocationProvider() before initializing KelQTX by calling KelQTX.Init()");
    KelQTX::GeoLocation().SetGeoLocationProvider(std::move(provider));
}

void QTXUtils::RegisterServerTimeProvider(std::vector<std::shared_ptr<IServerTimeProvider>> providers) {
    ThrowIf(KelQTX::status() != Status::None,
            "Please call RegisterServerTimeProvider() before initializing KelQTX by calling KelQTX.Init()");
    KelQTX::ServerTime().SetTimeProviders(std::move(providers));
}

std::shared_ptr<QTXRoutine> QTXUtils::DownloadURL(std::string url,
                                                  std::function<void(std::optional<std::string>)> onComplete,
                                                  std::function<void(const std::string&)> onError) {
    return StartCoroutine(
        [url = std::move(url), onComplete = std::move(onComplete), onError = std::move(onError)] {
            return RequestRoutine(url, onComplete, onError);
        });
}

// The parameters are taken by value so that the coroutine's frame owns them across the wait for
// the response.
engine::Task<void> QTXUtils::RequestRoutine(std::string url,
                                            std::function<void(std::optional<std::string>)> onComplete,
                                            std::function<void(const std::string&)> onError) {
    const auto request = engine::WebRequest::Get(url);
    co_await request->SendWebRequest();
    if (request->result() == engine::WebRequest::Result::Success) {
        SafeInvoke(onComplete, std::optional<std::string>(request->text()));
        co_return;
    }
    QTXDebug::LogWarning(engine::Format::String(
        "Download error <{0}>\n{1}", url, std::string(engine::WebRequest::ResultName(request->result()))));
    // Each callback is guarded separately, so a failure thrown by onError does not keep onComplete
    // from being called.
    SafeInvoke(onError, request->error());
    SafeInvoke(onComplete, std::optional<std::string>());
}

}  // namespace QTX
