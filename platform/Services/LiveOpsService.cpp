/*
 * Plays a live-operations backend whose answers come from settings. Init stores the configuration
 * and schedules the ready callback and the readiness signals, each as its own delayed task that
 * checks on waking whether the service is still there. The listener is held weakly and looked up
 * at the moment of each notification, so its owner must keep it alive. A/B test starts are kept
 * and reported to it at once.
 */
#include "platform/Services/LiveOpsService.h"

#include <fmt/format.h>

#include "platform/Async/Task.h"
#include "platform/Async/Waits.h"
#include "platform/Log/Debug.h"
#include "platform/Serialization/JsonError.h"
#include "platform/Util/SecretMask.h"

namespace engine {
namespace {

// Runs action after seconds of game time, while the service lives.
Task<> After(std::weak_ptr<LiveOpsService> service, double seconds, std::function<void()> action) {
    // The parameters are taken by value because they must live in the coroutine's frame across
    // this wait, after the caller's own are gone.
    co_await Delay(seconds);
    // Only a weak reference spans the delay, so a pending answer does not prolong the service's
    // life.
    if (service.lock()) action();
}

}  // namespace

void LiveOpsService::AbTestVariant::FromJson(const JsonReader& reader) {
    reader.Read("name", Name);
}

void LiveOpsService::AbTest::FromJson(const JsonReader& reader) {
    reader.Read("name", Name);
    reader.Read("variants", Variants);
}

void LiveOpsService::Settings::FromJson(const JsonReader& reader) {
    std::string answer;
    if (reader.Read("readyAnswer", answer)) {
        if (answer == "success") {
            readyAnswer = ReadyAnswer::Success;
        } else if (answer == "failure") {
            readyAnswer = ReadyAnswer::Failure;
        } else if (answer == "none") {
            readyAnswer = ReadyAnswer::None;
        } else {
            // Matching is exact, so "Success" throws too; an absent key skips the whole choice.
            throw JsonError::At(reader.KeyPath("readyAnswer"),
                                "unknown ready answer '" + answer + "' (success, failure or none)");
        }
    }
    reader.Read("readyDelaySeconds", readyDelaySeconds);
    reader.Read("readinessSignalSeconds", readinessSignalSeconds);
    reader.Read("userId", userId);
    reader.Read("errors", errors);
    reader.Read("abTests", abTests);
}

LiveOpsService::LiveOpsService() : OutsideService("live-ops") {}

void LiveOpsService::Configure(Settings settings) {
    _settings = std::move(settings);
}

void LiveOpsService::RegisterListener(std::shared_ptr<Listener> listener) {
    Record("RegisterListener");
    _listener = listener;
}

void LiveOpsService::Init(AppConfig config) {
    Record("Init", fmt::format("{{\"gameId\":\"{}\",\"publicKey\":\"{}\",\"environment\":{},\"preInit\":{}}}",
                               config.gameId, SecretMask::Mask(config.publicKey),
                               static_cast<int>(config.environment), static_cast<int>(config.preInit)));
    // Copied before the move in the next call, which leaves the local config emptied.
    _config = config;
    Answer(std::move(config));
}

void LiveOpsService::Answer(AppConfig config) {
    // Empty unless a shared_ptr owns the service; the delayed actions would then all be skipped.
    const std::weak_ptr<LiveOpsService> self = weak_from_this();
    if (_settings.readyAnswer != ReadyAnswer::None && config.onReadyCallback) {
        const bool success = _settings.readyAnswer == ReadyAnswer::Success;
        // The outcome and delay are fixed here, so a later Configure does not change an answer
        // under way.
        After(self, _settings.readyDelaySeconds, [callback = config.onReadyCallback, success] {
            callback(InitResponse{success});
        }).Forget();
    }
    // Independent of the ready answer: {1, 2.5} signals twice, 1 and 2.5 seconds after Init, even
    // when that answer is None.
    for (const double seconds : _settings.readinessSignalSeconds) {
        After(self, seconds, [this] {
            // The listener is looked up when the signal fires, so one registered after Init still
            // receives it.
            if (auto listener = _listener.lock()) listener->OnSmartObjectsInitialized();
        }).Forget();
    }
}

std::string LiveOpsService::GetUserProfileId() const {
    return _settings.userId;
}

void LiveOpsService::PrintAllErrors() {
    Record("PrintAllErrors");
    for (const auto& error : _settings.errors)
        Debug::LogError("[Balancy] " + error);
}

void LiveOpsService::StartAbTest(const AbTest& test, const AbTestVariant& variant) {
    Record("StartAbTest", test.Name + "=" + variant.Name);
    // Kept before the listener is checked, so a start with nobody listening is still remembered.
    _startedTests.push_back({test.Name, variant.Name});
    auto listener = _listener.lock();
    if (!listener) return;
    const Listener::AbTestInfo info{test.Name, variant.Name};
    // The info is a local: its pointer is valid only during this call, and a listener must copy
    // what it keeps.
    listener->OnAbTestStarted(&info);
}

}  // namespace engine
