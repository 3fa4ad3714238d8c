#pragma once

#include "platform/Async/CancellationToken.h"

namespace engine {

// The cancellation token of the routine whose code runs on this thread right now (None outside routines).
// Every task created while it is set inherits it, and every wait of such a task also ends when it is
// cancelled. Tasks set it around each of their resumptions.
class AmbientToken {
public:
    static const CancellationToken& Current();
    static void Set(CancellationToken token) noexcept;

    // Sets the ambient token for a scope and restores the previous one after it.
    class Scope {
    public:
        explicit Scope(CancellationToken token);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CancellationToken _previous;
    };
};

}  // namespace engine
