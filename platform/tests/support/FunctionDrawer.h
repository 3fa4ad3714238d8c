#pragma once

#include <functional>
#include <utility>

#include "platform/GUI/IGUIDrawer.h"

namespace engine::testing {

// An immediate-mode drawer whose OnGUI runs the given function.
class FunctionDrawer : public IGUIDrawer {
public:
    explicit FunctionDrawer(std::function<void()> draw) : _draw(std::move(draw)) {}
    void OnGUI() override { _draw(); }

private:
    std::function<void()> _draw;
};

}  // namespace engine::testing
