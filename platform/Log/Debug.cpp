/*
 * Passes log calls through Write, which under one mutex filters by type, copies the message into a
 * reused buffer and hands it to the sink, or to stderr when none is set. Sink, buffer, minimum
 * type and mutex are function-local statics, built on first use, so logging works even while other
 * globals are still being constructed.
 */
#include "platform/Log/Debug.h"

#include <cstdio>

namespace engine {
namespace {

Debug::Sink& currentSink() {
    static Debug::Sink sink;
    return sink;
}

// The line handed to the sink; written under the log's lock.
std::string& lineBuffer() {
    static std::string line;
    return line;
}

LogType& currentMinimum() {
    static LogType minimum = LogType::Log;
    return minimum;
}

void WriteToStderr(LogType type, const std::string& message) {
    if (type == LogType::Log) {
        std::fprintf(stderr, "%s\n", message.c_str());
    } else {
        const auto prefix = ToString(type);
        // The precision argument bounds the print, since a string_view need not end in a null
        // character.
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(prefix.size()), prefix.data(), message.c_str());
    }
}

}  // namespace

std::string_view ToString(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

std::mutex& Debug::mutex() {
    static std::mutex instance;
    return instance;
}

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}

void Debug::LogException(const std::exception& exception) {
    Write(LogType::Exception, exception.what());
}

void Debug::LogException(std::exception_ptr exception) {
    // Rethrowing a null exception_ptr is undefined, so null is ignored.
    if (!exception) return;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        LogException(e);
    } catch (...) {
        // Thrown values not derived from std::exception, such as an int, have no what() to log.
        Write(LogType::Exception, "unknown exception");
    }
}

Debug::Sink Debug::SetSink(Sink sink) {
    std::lock_guard lock(mutex());
    auto previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void Debug::SetMinimumType(LogType type) {
    std::lock_guard lock(mutex());
    currentMinimum() = type;
}

LogType Debug::minimumType() {
    std::lock_guard lock(mutex());
    return currentMinimum();
}

void Debug::Write(LogType type, std::string_view message) {
    std::lock_guard lock(mutex());
    if (type < currentMinimum()) return;
    std::string& text = lineBuffer();
    text.assign(message);
    // The sink runs with the mutex held, so lines do not interleave, but it must not log or call
    // SetSink itself, which would lock the same mutex again. It has to copy the text to keep it,
    // as the next line overwrites the buffer.
    if (currentSink()) {
        currentSink()(type, text);
    } else {
        WriteToStderr(type, text);
    }
}

}  // namespace engine
