#include "startup/Init/Initializer.h"

#include "platform/Async/Waits.h"

namespace Startup {

bool Initializer::DependenciesDone() const {
    for (const auto& dependency : _dependencies)
        if (dependency && !dependency->IsDone()) return false;
    return true;
}

engine::Task<> Initializer::WaitForDependencies() {
    // No frame is yielded when everything is already done.
    while (!DependenciesDone())
        co_await engine::WaitForEndOfFrame();
}

}  // namespace Startup
