#pragma once

#include <string_view>

namespace engine {

// How a stand-in of an outside service answers a request: at once on the caller's thread, later from a
// background thread after a real-time delay, only when a test completes it (from any thread), or never.
enum class ServiceCompletion { Immediate, Delayed, Manual, Never };

// "immediate", "delayed", "manual", "never"; false for any other text.
bool TryParseServiceCompletion(std::string_view text, ServiceCompletion& completion);

}  // namespace engine
