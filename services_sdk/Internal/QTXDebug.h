#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace QTX {

enum class LogLevel { None = 0, Error = 1, Warning = 2, Verbose = 3 };

// The SDK's logger: every line starts with "KelQTX " and passes only when the SDK's level lets it.
// Safe to call from any thread.
class QTXDebug {
public:
    using LevelSource = std::function<LogLevel()>;
    using NonfatalHook = std::function<void(const std::string&)>;

    static constexpr std::string_view kPrefix = "KelQTX ";

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void ForceLog(std::string_view message);
    // Warns once per key in this process; an empty key stands for the message itself.
    static void LogWarningOnce(std::string_view message, std::string_view key = {});

    // Hands each distinct text to the non-fatal hook once per process. Main thread only.
    static void LogNonFatalOnMainThread(const std::string& message);

    // The level in force, read anew by every call: the source's answer when one is installed (the
    // facade's configuration), else the stored level (Warning until set).
    static LogLevel logLevel();
    static void setLogLevel(LogLevel level);
    static void SetLevelSource(LevelSource source);

    // Receives error texts (see LogNonFatalOnMainThread); empty to remove.
    static void SetLogNonfatalErrorHook(NonfatalHook hook);

    // Forgets the hook, the level source, the texts already handed over and the keys already warned.
    static void Reset();
};

}  // namespace QTX
