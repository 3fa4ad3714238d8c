/*
 * Ties a component's life to its match context: Awake registers it as a view, Init registers it
 * for the match, and OnDestroy undoes both along with its subscriptions. Without a context these
 * steps do nothing beyond logging a warning.
 */
#include "rhythm_engine/Rhythm/Components/RhythmBehaviour.h"

#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"
#include "rhythm_engine/Rhythm/Core/GameHandlerExtensions.h"
#include "rhythm_engine/Rhythm/Core/IRhythmTile.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

namespace Rhythm {

void RhythmBehaviour::Awake() {
    if (_context) _context->RegisterView(this);
}

void RhythmBehaviour::setContext(RhythmContext* context) {
    _context = context ? context->weak_from_this().lock() : nullptr;
}

void RhythmBehaviour::Init() {
    if (!_context) {
        engine::Debug::LogWarning("Invalid RhythmBehaviour: " + gameObject()->name());
        return;
    }
    _context->Register(this);
}

void RhythmBehaviour::Start() {
    // Tiles are exempt because they may get their context later, when they are attached.
    if (!_context && !dynamic_cast<IRhythmTile*>(this)) {
        engine::Debug::LogWarning(
            "[" + GetTypeName() +
            "] Context is null at runtime. Make sure to assign it in the inspector or call Init().");
    }
}

void RhythmBehaviour::OnDestroy() {
    if (!_context) return;
    // The shared pointer held here keeps the context alive, so it can still be called during
    // teardown.
    GameHandlerExtensions::Unregister(*_context, this);
    _context->RemoveSubscriber(this);
    _context->UnregisterView(this);
}

}  // namespace Rhythm
