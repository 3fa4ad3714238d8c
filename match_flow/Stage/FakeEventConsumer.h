#pragma once

#include "platform/Core/Behaviour.h"

namespace MatchFlow {

// Receives the dance clips' "OnDanceEvent" animation events so that they always find a receiver.
class FakeEventConsumer final : public engine::Behaviour {
public:
    void OnDanceEvent() {}
};

}  // namespace MatchFlow
