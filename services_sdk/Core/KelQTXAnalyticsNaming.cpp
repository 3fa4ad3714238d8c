/*
 * Cleans names in a fixed sequence of steps that share one candidate string, one warning text and
 * a changed flag passed from step to step. NormalizeKeyString runs the steps, and
 * NormalizeEventName adds the check against reserved names and logs the result of a dry run.
 * PrepareEventCheck uses that dry run on a copy, then warns when a new name would exceed the
 * number of event types.
 */
#include <array>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "platform/Text/Unicode.h"
#include "platform/Text/Utf16.h"
#include "services_sdk/Core/KelQTXAnalytics.h"
#include "services_sdk/Internal/QTXDebug.h"
#include "services_sdk/Utils/StringBuilder.h"

// The name and key rules of the analytics services: which characters survive, the first letter, the
// reserved prefixes and names, and the length limit.
namespace QTX {

namespace {

// Matching is case-sensitive, so "Firebase_x" passes unchanged. No replacement begins with a
// prefix listed here, so a replaced name does not match a later entry.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kReservedPrefixes{{
    {"firebase_", "frb_"},
    {"google_", "ggl_"},
    {"ga_", "gga_"},
}};

const std::unordered_set<std::string_view>& ReservedEvents() {
    // Built once on first use, which the language makes thread-safe. The views refer to string
    // literals, so they stay valid for the whole run.
    static const std::unordered_set<std::string_view> names{
        "ad_activeview",
        "ad_click",
        "ad_exposure",
        "ad_query",
        "ad_reward",
        "adunit_exposure",
        "app_background",
        "app_clear_data",
        "app_exception",
        "app_remove",
        "app_store_refund",
        "app_store_subscription_cancel",
        "app_store_subscription_convert",
        "app_store_subscription_renew",
        "app_update",
        "app_upgrade",
        "dynamic_link_app_open",
        "dynamic_link_app_update",
        "dynamic_link_first_open",
        "error",
        "first_open",
        "first_visit",
        "in_app_purchase",
        "notification_dismiss",
        "notification_foreground",
        "notification_open",
        "notification_receive",
        "os_update",
        "session_start",
        "session_start_with_rollout",
        "user_engagement",
    };
    return names;
}

// Builds the candidate one code point at a time. "level-up!" becomes "level_up": the hyphen turns
// into an underscore and the exclamation mark is left out. Both cases set the same flag, so the
// warning appears once however many characters were affected.
bool ProcessCharacters(std::string_view trimmed, std::string& candidate, std::string& warnings,
                       bool changed) {
    bool dropped = false;
    for (size_t offset = 0; offset < trimmed.size();) {
        // DecodeNext moves the offset forward; the loop has no increment of its own.
        const char32_t codePoint = engine::Utf16::DecodeNext(trimmed, offset);
        if (engine::Unicode::IsAsciiLetter(codePoint) || engine::Unicode::IsDecimalDigit(codePoint) ||
            codePoint == U'_') {
            engine::Utf16::AppendUtf8(candidate, codePoint);
        } else if (codePoint == U'-' || codePoint == U' ') {
            candidate += '_';
            dropped = true;
        } else {
            dropped = true;
        }
    }
    if (dropped) warnings += " - Name may only contain alphanumeric characters and underscores";
    return changed || dropped;
}

bool EnsureValidStart(std::string& candidate, std::string_view key, std::string& warnings, bool changed) {
    // The empty test comes first because front() on an empty string is undefined. The cast keeps
    // bytes above 127 from becoming negative before they are widened to a code point.
    if (candidate.empty() || engine::Unicode::IsAsciiLetter(static_cast<unsigned char>(candidate.front())))
        return changed;
    // "7days" becomes "E7days", and "_ga_x" becomes "E_ga_x", which the prefix step that follows
    // then no longer matches.
    candidate.insert(candidate.begin(), 'E');
    warnings += " - Name must start with a letter: <" + std::string(key) + ">";
    return true;
}

bool HandleReservedPrefixes(std::string& candidate, std::string_view key, std::string& warnings,
                            bool changed) {
    for (const auto& [prefix, replacement] : kReservedPrefixes) {
        if (!candidate.starts_with(prefix)) continue;
        // The replacement may change the length: "firebase_open" shrinks to "frb_open", while
        // "ga_open" grows by one to "gga_open".
        candidate.replace(0, prefix.size(), replacement);
        changed = true;
        warnings += " - <" + std::string(key) + "> starts with reserved prefix <[" + std::string(prefix) +
                    ", " + std::string(replacement) + "]>\n";
    }
    return changed;
}

// The limit applies to the trimmed input, so an 'E' added to a name of exactly 40 characters stays.
bool ValidateLength(std::string& candidate, std::string_view key, std::string_view trimmed,
                    std::string& warnings, bool changed) {
    if (engine::Utf16::Length(trimmed) <= KelQTX::Analytics::kMaxNameLength) return changed;
    // Cuts the processed candidate, not the raw input, so an added 'E' or a longer prefix uses up
    // part of the 40 characters. The length in the warning is that of the untrimmed key.
    candidate = engine::Utf16::Prefix(candidate, KelQTX::Analytics::kMaxNameLength);
    warnings += " - Name is too long (" + std::to_string(engine::Utf16::Length(key)) + " > " +
                std::to_string(KelQTX::Analytics::kMaxNameLength) + "): <" + std::string(key) + "> \n";
    return true;
}

}  // namespace

void KelQTX::Analytics::NormalizeKeyString(std::string& key, StringBuilder* warningLog, bool dryRun) {
    if (engine::Unicode::IsEmptyOrWhiteSpace(key)) {
        QTXDebug::LogWarning(" - Name should not be empty");
        return;
    }
    // The steps run the same way at each log level; this only decides whether a dry run hands its
    // warnings over.
    const bool collect = QTXDebug::logLevel() != LogLevel::None;
    std::string candidate;
    std::string warnings;
    const std::string_view trimmed = engine::Unicode::Trim(key);
    bool changed = ProcessCharacters(trimmed, candidate, warnings, false);
    changed = EnsureValidStart(candidate, key, warnings, changed);
    changed = HandleReservedPrefixes(candidate, key, warnings, changed);
    // Length comes last so that the cut applies to the text the earlier steps have produced.
    changed = ValidateLength(candidate, key, trimmed, warnings, changed);
    // Applying the changes.
    if (dryRun) {
        if (collect && warningLog) warningLog->Append(warnings);
        return;
    }
    if (changed) key = std::move(candidate);
}

void KelQTX::Analytics::NormalizeEventName(std::string& eventName, bool dryRun) {
    auto buffer = QTXPool::GetStringBuilder();
    NormalizeKeyString(eventName, buffer.get(), dryRun);
    // Looks at the name as it stands after the call above: rewritten in a normal run, still the
    // caller's spelling in a dry run. The match is exact, so "error" is reported and "Error" is
    // not.
    if (QTXDebug::logLevel() != LogLevel::None && ReservedEvents().contains(eventName))
        buffer->Append(" - EventName <" + eventName + "> is reserved and should not be used\n");
    // Only a dry run logs. The second argument contains the name, which gives each event name its
    // own key for the once-only warning.
    if (dryRun && !buffer->ToString().empty())
        QTXDebug::LogWarningOnce(
            "NormalizeEventName <" + eventName + "> warnings:\n" + buffer->ToString() + "\n",
            "NormalizeEventName<" + eventName + ">");
    QTXPool::Return(std::move(buffer));
}

void KelQTX::Analytics::PrepareEventCheck(const std::string& eventName) {
    // NormalizeEventName takes a mutable reference, so it gets a copy.
    std::string copy = eventName;
    NormalizeEventName(copy, true);
    // A name already sent adds no new type and passes even at the limit. With 499 types counted a
    // new name still passes; with 500 it is warned about.
    if (HasSent(eventName) || CountedEventTypes() < kMaxEventTypes) return;
    QTXDebug::LogWarning(" - You have reported 500 types of events. New event <" + eventName +
                         "> will be ignored.");
}

bool KelQTX::Analytics::StringStartsWith(const StringBuilder* buffer, const std::string* prefix) {
    if (!buffer || !prefix) return false;
    return buffer->ToString().starts_with(*prefix);
}

}  // namespace QTX
