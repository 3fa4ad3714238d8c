#pragma once

#include "platform/Events/Event.h"
#include "rhythm_engine/Input/InputData.h"

namespace Rhythm {

// The bindable event an input component raises with each of its records.
class TileInputEvent : public engine::Event<const InputData&> {};

}  // namespace Rhythm
