#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace QTX {

class BrisnelEvent;
class BrisnelField;

// The typed events' exception type, and their error report for a failed field check.
class BrisnelException : public std::runtime_error {
public:
    BrisnelException() : std::runtime_error("") {}
    explicit BrisnelException(const std::string& message) : std::runtime_error(message) {}

    // Logs the message as an SDK error; never throws.
    static void ThrowIfEditor(std::string_view message);
    // Logs "Error at event '<event>' parameter '<parameter>': <message>"; the event is still sent.
    static void ThrowErrorOnField(const BrisnelEvent& event, const BrisnelField& field,
                                  std::string_view message);
};

}  // namespace QTX
