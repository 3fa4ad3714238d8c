/*
 * Gathers a launch's trace by polling. Update reads the menus, the display and the calls the
 * outside SDKs have received, then compares the profile if a line was written. A read counter for
 * each source marks how far it has been consumed, so an entry is not written twice. Startup and
 * Action add lines between updates, which also lead to a comparison in the next Update. Every line
 * goes through Write, and End belongs after all the others.
 */
#include "app/Session/SessionTrace.h"

#include <utility>
#include <vector>

#include "app/Match/MatchReport.h"
#include "app/Play/TraceTime.h"
#include "platform/Serialization/JsonWriter.h"
#include "platform/Services/OutsideServices.h"
#include "profile/Profile/Profile.h"

namespace app {

namespace {

// The ad mediation's calls that show or hide an ad; its loads and checks stay out of the trace.
constexpr const char* kAdCalls[] = {"ShowInterstitial", "ShowRewardedVideo", "DisplayBanner", "HideBanner"};

bool IsAdCall(const std::string& method) {
    for (const char* call : kAdCalls)
        if (method == call) return true;
    return false;
}

}  // namespace

SessionTrace::SessionTrace(double startTime)
    : _startTime(startTime), _navigation(startTime), _hud(startTime) {}

void SessionTrace::Write(double gameTime, engine::Json line) {
    engine::Json entry = engine::Json::object();
    entry["time"] = TraceTime(gameTime - _startTime);
    // The fields go in after the time, so a line with a "time" of its own would replace the
    // computed one.
    for (auto it = line.begin(); it != line.end(); ++it)
        entry[it.key()] = std::move(it.value());
    // The compact form escapes line breaks inside strings, which keeps an object on one line.
    // Invalid UTF-8 becomes replacement characters; the library's default handler would throw.
    _text += entry.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    _text += '\n';
    _wrote = true;
}

void SessionTrace::Update(double gameTime) {
    _navigation.Update(gameTime);
    // The counter is an index into a list that must only grow: with 3 entries read and 5 present,
    // entries 3 and 4 are written.
    for (const auto& entries = _navigation.entries(); _navigationRead < entries.size(); ++_navigationRead) {
        const auto& entry = entries[_navigationRead];
        Write(gameTime, {{"kind", entry.kind}, {"id", entry.id}});
    }
    _hud.Update(gameTime);
    for (const auto& entries = _hud.entries(); _hudRead < entries.size(); ++_hudRead) {
        const auto& entry = entries[_hudRead];
        Write(gameTime, {{"kind", "hud"}, {"widget", entry.widget}, {"text", entry.text}});
    }
    ReadServices(gameTime);
    if (_wrote) CompareProfile(gameTime);
    // Cleared after the comparison, so the profile lines it wrote do not cause another one on the
    // next frame.
    _wrote = false;
}

void SessionTrace::ReadServices(double gameTime) {
    const auto events = [&](const engine::OutsideService& service, const char* method, std::size_t& read) {
        const auto calls = service.CallsSince(read);
        // The counter passes every call, also those the method filter drops: from 5, three new
        // calls make it 8 even if only one is an event.
        read += calls.size();
        for (const auto& call : calls) {
            if (call.method != method) continue;
            const auto event = MatchReport::SentEvent::Of(call.detail);
            Write(gameTime, {{"kind", "analytics"},
                             {"service", service.name()},
                             {"event", event.name},
                             {"keys", event.keys}});
        }
    };
    events(*engine::OutsideServices::Analytics(), "LogEvent", _analyticsRead);
    events(*engine::OutsideServices::Attribution(), "SendEvent", _attributionRead);
    const auto& ads = *engine::OutsideServices::AdMediation();
    const auto calls = ads.CallsSince(_adsRead);
    _adsRead += calls.size();
    for (const auto& call : calls)
        if (IsAdCall(call.method))
            Write(gameTime, {{"kind", "ad"}, {"call", call.method}, {"detail", call.detail}});
}

void SessionTrace::CompareProfile(double gameTime) {
    const auto& profile = Profile::Instance();
    if (!profile) return;
    engine::Json now = engine::JsonWriter::ToValue(*profile);
    // The first snapshot is only a baseline and writes nothing; later ones are compared with the
    // one before.
    if (_profile) {
        for (const auto& change : MatchReport::Changes(*_profile, now))
            Write(gameTime, {{"kind", "profile"},
                             {"path", change.path},
                             {"before", change.before},
                             {"after", change.after}});
    }
    _profile = std::move(now);
}

void SessionTrace::Startup(double gameTime, const std::string& step, bool success) {
    Write(gameTime, {{"kind", "startup"}, {"step", step}, {"success", success}});
}

void SessionTrace::Action(double gameTime, std::size_t index, const std::string& name,
                          const std::string& target) {
    engine::Json line = {{"kind", "action"}, {"index", index}, {"do", name}};
    if (!target.empty()) line["target"] = target;
    Write(gameTime, std::move(line));
}

void SessionTrace::End(double gameTime, const std::string& reason) {
    // Picks up calls and profile changes since the last Update, ahead of the closing line. Menus
    // and display are not read again.
    ReadServices(gameTime);
    CompareProfile(gameTime);
    Write(gameTime, {{"kind", "end"}, {"reason", reason}});
}

}  // namespace app
