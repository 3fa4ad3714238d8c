/*
 * Filters messages by level, prefixes them and passes them to the engine's log. All calls share
 * one process-wide state, created on first use. Errors go further: when a hook is installed, their
 * text is moved to the main thread and handed over there, once per distinct text. The lock is held
 * only to read or change the state, not while the level source or the hook runs.
 */
#include "services_sdk/Internal/QTXDebug.h"

#include <atomic>
#include <mutex>
#include <unordered_set>

#include "platform/Events/Delegate.h"
#include "platform/Log/Debug.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace QTX {
namespace {

struct DebugState {
    std::atomic<LogLevel> level{LogLevel::Warning};
    std::mutex mutex;
    QTXDebug::LevelSource source;
    QTXDebug::NonfatalHook hook;
    std::unordered_set<std::string> warnedKeys;
    // Main thread only.
    std::unordered_set<std::string> nonFatalTexts;
};

DebugState& state() {
    static DebugState instance;
    return instance;
}

std::string Prefixed(std::string_view message) {
    std::string line(QTXDebug::kPrefix);
    line.append(message);
    return line;
}

}  // namespace

LogLevel QTXDebug::logLevel() {
    // The source is copied and called after the lock is released: the mutex is not recursive, so a
    // source that came back into this class would otherwise deadlock.
    QTXDebug::LevelSource source;
    {
        std::lock_guard lock(state().mutex);
        source = state().source;
    }
    return source ? source() : state().level.load();
}

void QTXDebug::setLogLevel(LogLevel level) {
    state().level = level;
}

void QTXDebug::SetLevelSource(LevelSource source) {
    std::lock_guard lock(state().mutex);
    state().source = std::move(source);
}

void QTXDebug::SetLogNonfatalErrorHook(NonfatalHook hook) {
    std::lock_guard lock(state().mutex);
    state().hook = std::move(hook);
}

void QTXDebug::Log(std::string_view message) {
    if (logLevel() == LogLevel::Verbose) engine::Debug::Log(Prefixed(message));
}

void QTXDebug::LogWarning(std::string_view message) {
    if (logLevel() >= LogLevel::Warning) engine::Debug::LogWarning(Prefixed(message));
}

void QTXDebug::ForceLog(std::string_view message) {
    engine::Debug::Log(Prefixed(message));
}

void QTXDebug::LogWarningOnce(std::string_view message, std::string_view key) {
    // Checked before the key is recorded, so a warning held back by the level does not use up its
    // one showing.
    if (logLevel() < LogLevel::Warning) return;
    const std::string onceKey(key.empty() ? message : key);
    {
        std::lock_guard lock(state().mutex);
        if (!state().warnedKeys.insert(onceKey).second) return;
    }
    engine::Debug::LogWarning(Prefixed(message));
}

void QTXDebug::LogError(std::string_view message) {
    if (logLevel() == LogLevel::None) return;
    engine::Debug::LogError(Prefixed(message));
    {
        std::lock_guard lock(state().mutex);
        if (!state().hook) return;
    }
    if (QTXUtils::isOnMainThread()) {
        LogNonFatalOnMainThread(std::string(message));
        return;
    }
    // The view may not outlive this call, so the queued lambda owns a copy of the text. The hook
    // is read again when it runs.
    QTXUtils::DoOnMainThread(engine::Delegate<>::Lambda(
        [text = std::string(message)] { QTXDebug::LogNonFatalOnMainThread(text); }));
}

void QTXDebug::LogNonFatalOnMainThread(const std::string& message) {
    QTXDebug::NonfatalHook hook;
    {
        std::lock_guard lock(state().mutex);
        hook = state().hook;
    }
    // The hook is tested first, so a text that arrives without one is not recorded and can still
    // be handed over later.
    if (!hook || !state().nonFatalTexts.insert(message).second) return;
    QTXUtils::SafeInvoke(hook, message);
}

void QTXDebug::Reset() {
    std::lock_guard lock(state().mutex);
    state().level = LogLevel::Warning;
    state().source = nullptr;
    state().hook = nullptr;
    state().warnedKeys.clear();
    state().nonFatalTexts.clear();
}

}  // namespace QTX
