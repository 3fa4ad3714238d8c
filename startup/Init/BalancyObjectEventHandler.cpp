/*
 * Writes a prefixed log line for a client callback and then raises the matching event on the same
 * call, so the log entry comes before anything a subscriber does. The info pointers may be null:
 * the log text falls back to empty strings, and the event still goes out with the pointer exactly
 * as it came in. Subscribers therefore have to check it themselves.
 */
#include "startup/Init/BalancyObjectEventHandler.h"

#include <string>

#include "platform/Log/Debug.h"

namespace Startup {
namespace {

constexpr const char* kPrefix = "[BalancyObjectEventHandler] => ";

void LogLine(const std::string& text) {
    engine::Debug::Log(kPrefix + text);
}

// A missing info prints as empty text.
template <typename Info>
std::string NameOf(const Info* info) {
    // Fits infos with a name field; the A/B-test callbacks read testName and variantName instead,
    // so they carry their own null checks.
    return info ? info->name : std::string();
}

}  // namespace

void BalancyObjectEventHandler::OnSystemProfileConflictAppeared() {
    LogLine("OnSystemProfileConflictAppeared");
    SystemProfileConflictAppearedEvent.Invoke();
}

void BalancyObjectEventHandler::OnNewEventActivated(const GameEventInfo* info) {
    LogLine("OnNewEventActivated: " + NameOf(info));
    NewEventActivatedEvent.Invoke(info);
}

void BalancyObjectEventHandler::OnEventDeactivated(const GameEventInfo* info) {
    LogLine("OnEventDeactivated: " + NameOf(info));
    EventDeactivatedEvent.Invoke(info);
}

void BalancyObjectEventHandler::OnSegmentUpdated(const SegmentInfo* info) {
    // Three outcomes, not two: a null info leaves the value blank instead of reading as False,
    // giving "OnSegmentUpdated:  ; IsIn = ".
    const std::string isIn = info ? (info->isIn ? "True" : "False") : "";
    LogLine("OnSegmentUpdated: " + NameOf(info) + " ; IsIn = " + isIn);
    SegmentUpdatedEvent.Invoke(info);
}

void BalancyObjectEventHandler::OnUserProfilesLoaded() {
    LogLine("OnUserProfilesLoaded");
    UserProfilesLoadedEvent.Invoke();
}

void BalancyObjectEventHandler::OnSmartObjectsInitialized() {
    LogLine("OnSmartObjectsInitialized: live events and A/B tests may be requested from now on");
    SmartObjectsInitializedEvent.Invoke();
}

void BalancyObjectEventHandler::OnAbTestStarted(const AbTestInfo* info) {
    const std::string test = info ? info->testName : "";
    const std::string variant = info ? info->variantName : "";
    LogLine("OnAbTestStarted: " + test + " ; Variant = " + variant);
    AbTestStartedEvent.Invoke(info);
}

void BalancyObjectEventHandler::OnAbTestEnded(const AbTestInfo* info) {
    LogLine(std::string("OnAbTestEnded: ") + (info ? info->testName : ""));
    AbTestEndedEvent.Invoke(info);
}

}  // namespace Startup
