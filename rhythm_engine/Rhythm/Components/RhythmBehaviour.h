#pragma once

#include <memory>

#include "platform/Core/Behaviour.h"
#include "rhythm_engine/Rhythm/Core/IRhythmBehaviour.h"

namespace Rhythm {

class RhythmContext;

// The base of every component that takes part in a match: registered with the context from creation to
// destruction, initialised by it in descending priority, its handler interfaces hooked from Init on. Every
// subscription it or a derived component made on the context (handlers, or lambdas owned by `this`) ends
// when it is destroyed.
class RhythmBehaviour : public engine::Behaviour, public IRhythmBehaviour {
public:
    RhythmContext* context() const override { return _context.get(); }
    const std::shared_ptr<RhythmContext>& sharedContext() const { return _context; }
    // Set before the component wakes (for example on an inactive object) to take part in registration.
    void setContext(std::shared_ptr<RhythmContext> context) { _context = std::move(context); }
    // The shared context behind a plain reference, as a tile attach hands it to its view; a context that
    // is not shared counts as none.
    void setContext(RhythmContext* context);

    void Init() override;

protected:
    RhythmBehaviour() = default;
    explicit RhythmBehaviour(std::shared_ptr<RhythmContext> context) : _context(std::move(context)) {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<RhythmContext> _context;
};

}  // namespace Rhythm
