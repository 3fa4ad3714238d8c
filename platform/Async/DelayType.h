#pragma once

namespace engine {

// Which clock a delay counts on: scaled game time, unscaled frame time, or real time since start-up.
enum class DelayType { DeltaTime, UnscaledDeltaTime, Realtime };

}  // namespace engine
