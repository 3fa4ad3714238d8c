#pragma once

#include <functional>
#include <vector>

#include "platform/Async/Task.h"
#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"

namespace Startup {

// One start-up step. GameInit starts every step at once; a step waits only for the steps it names, and
// reports once through the callback when it has finished, true only when it did its work.
class Initializer : public engine::Behaviour {
public:
    using Callback = std::function<void(Initializer*, bool)>;

    // The steps this one waits for (a scene setting); missing entries count as done.
    std::vector<engine::Ref<Initializer>> _dependencies;

    virtual bool IsDone() const = 0;
    virtual void SetIsDone(bool isDone) = 0;
    virtual int32_t Weight() const = 0;
    // Started without being awaited; may call back before it returns.
    virtual engine::Task<> Setup(Callback callback) = 0;
    virtual void Shutdown() {}

    // Ends when every dependency is done: at once when there are none, else polled at each frame's end.
    engine::Task<> WaitForDependencies();

private:
    bool DependenciesDone() const;
};

// A step that keeps its done flag in a plain bool.
class PlainInitializer : public Initializer {
public:
    bool IsDone() const override { return _isDone; }
    void SetIsDone(bool isDone) override { _isDone = isDone; }

private:
    bool _isDone = false;
};

}  // namespace Startup
