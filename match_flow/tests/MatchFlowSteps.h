#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_settings/tests/RecordingAnalytics.h"
#include "platform/Loop/PlayerLoop.h"
#include "platform/Loop/Time.h"

namespace match_flow_test {

// Steps frames with stepFrame until the predicate holds, at most limit of them; the game seconds it took.
template <typename Predicate, typename StepFrame>
float SecondsUntil(Predicate predicate, StepFrame stepFrame, int limit = 6000) {
    const float start = engine::Time::time();
    for (int i = 0; i < limit && !predicate(); ++i)
        stepFrame();
    EXPECT_TRUE(predicate());
    return engine::Time::time() - start;
}
template <typename Predicate>
float SecondsUntil(Predicate predicate, int limit = 6000) {
    return SecondsUntil(
        predicate, [] { engine::PlayerLoop::Run(1); }, limit);
}

// The events of that name, in order.
inline std::vector<startup_test::SentEvent> Named(const std::vector<startup_test::SentEvent>& events,
                                                  const std::string& name) {
    std::vector<startup_test::SentEvent> named;
    for (const auto& event : events)
        if (event.name == name) named.push_back(event);
    return named;
}
// The value of the event's parameter as text, empty when it has none.
inline std::string ValueOf(const startup_test::SentEvent& event, const std::string& key) {
    for (const auto& [name, value] : event.params)
        if (name == key) return value;
    return {};
}

}  // namespace match_flow_test
