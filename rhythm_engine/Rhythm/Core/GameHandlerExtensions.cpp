/*
 * Connects a component to the context's events according to the handler interfaces it implements.
 * Each interface is probed by a cast and handled independently, so one component may be hooked to
 * several events or to none. RhythmBehaviour calls Unregister on destruction, so that no event
 * keeps a pointer to a destroyed component.
 */
#include "rhythm_engine/Rhythm/Core/GameHandlerExtensions.h"

#include "platform/Reflection/CachedCast.h"
#include "rhythm_engine/Rhythm/Core/IGameMode.h"
#include "rhythm_engine/Rhythm/Core/IGameProgress.h"
#include "rhythm_engine/Rhythm/Core/IGameState.h"
#include "rhythm_engine/Rhythm/Core/IScoreChange.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"

namespace Rhythm {

void GameHandlerExtensions::Register(RhythmContext& context, engine::Component* component) {
    if (auto* handler = engine::CachedCast<IGameProgress>(component))
        context.OnGameProgress.AddUnique({handler, &IGameProgress::OnChangeProgress});
    if (auto* handler = engine::CachedCast<IGameState>(component))
        context.OnGameStateChange.AddUnique({handler, &IGameState::OnChangeState});
    if (auto* handler = engine::CachedCast<IScoreChange>(component))
        context.OnGameScoreChange.AddUnique({handler, &IScoreChange::OnScoreChange});
    if (auto* handler = engine::CachedCast<IGameMode>(component))
        context.OnGameModeChange.AddUnique({handler, &IGameMode::OnChangeMode});
}

// Mirrors Register pair by pair: a delegate is found again by the same handler pointer and the
// same method. An interface added to one function has to be added to the other, or its hook would
// outlive the component.
void GameHandlerExtensions::Unregister(RhythmContext& context, engine::Component* component) {
    if (auto* handler = engine::CachedCast<IGameProgress>(component))
        context.OnGameProgress -= {handler, &IGameProgress::OnChangeProgress};
    if (auto* handler = engine::CachedCast<IGameState>(component))
        context.OnGameStateChange -= {handler, &IGameState::OnChangeState};
    if (auto* handler = engine::CachedCast<IScoreChange>(component))
        context.OnGameScoreChange -= {handler, &IScoreChange::OnScoreChange};
    if (auto* handler = engine::CachedCast<IGameMode>(component))
        context.OnGameModeChange -= {handler, &IGameMode::OnChangeMode};
}

}  // namespace Rhythm
