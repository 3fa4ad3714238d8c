#pragma once

#include <exception>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

std::string_view ToString(LogType type);

// The engine log. Every line goes to one sink (stderr unless replaced); safe to call from any thread.
class Debug {
public:
    using Sink = std::function<void(LogType, const std::string&)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& exception);
    static void LogException(std::exception_ptr exception);

    // Formatted on the stack: a line of ordinary length takes nothing from the heap.
    template <typename... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormat(LogType::Log, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormat(LogType::Warning, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        WriteFormat(LogType::Error, format, std::forward<Args>(args)...);
    }

    // Replaces the sink and returns the previous one; an empty sink restores the default.
    static Sink SetSink(Sink sink);
    // Lines below this type are dropped (Log < Warning < Error < Exception).
    static void SetMinimumType(LogType type);
    static LogType minimumType();

    // Hands the sink the line in one buffer kept for the log's lifetime, so that logging allocates only
    // when a line is longer than any before.
    static void Write(LogType type, std::string_view message);

private:
    template <typename... Args>
    static void WriteFormat(LogType type, fmt::format_string<Args...> format, Args&&... args) {
        fmt::memory_buffer line;
        fmt::format_to(std::back_inserter(line), format, std::forward<Args>(args)...);
        Write(type, std::string_view(line.data(), line.size()));
    }

    static std::mutex& mutex();
};

}  // namespace engine
