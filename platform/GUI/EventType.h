#pragma once

namespace engine {

// The kind of GUI pass under way. Layout passes measure, Repaint passes draw, MouseUp passes deliver a click.
enum class EventType { MouseDown, MouseUp, Repaint, Layout, Used, Ignore };

}  // namespace engine
