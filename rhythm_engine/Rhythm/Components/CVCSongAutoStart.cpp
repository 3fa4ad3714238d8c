/*
 * Brings a match up in stages from one coroutine: wait for the template pool, load the chart, wait
 * for the ready state, start the game. Without a context the coroutine ends at once, and the load
 * and the start each have their own switch.
 */
#include "rhythm_engine/Rhythm/Components/CVCSongAutoStart.h"

#include <string>

#include "platform/Async/Waits.h"
#include "platform/Log/Debug.h"
#include "rhythm_engine/Pool/ITemplatePool.h"
#include "rhythm_engine/Rhythm/Core/GameEvent.h"
#include "rhythm_engine/Rhythm/Core/RhythmContext.h"
#include "rhythm_engine/Rhythm/Game/RhythmGame.h"

namespace Rhythm {

void CVCSongAutoStart::Init() {
    StartCoroutine([this] { return AutoStartRoutine(); });
}

engine::Task<void> CVCSongAutoStart::AutoStartRoutine() {
    RhythmContext* rhythm = context();
    if (!rhythm) co_return;
    co_await engine::WaitUntil([rhythm] {
        // Looked up again on each poll, so a pool assigned after Init is still noticed.
        const ITemplatePool* pool = rhythm->templatePool.get();
        return pool && pool->IsReady();
    });
    co_await engine::NextFrame();
    if (autoLoad) {
        RhythmGame* driver = rhythm->game.get();
        if (!driver) {
            engine::Debug::LogError("[CVCSongAutoStart] No game driver to load the song");
        } else if (!_songJson) {
            engine::Debug::LogError("[CVCSongAutoStart] No song chart to load");
        } else {
            driver->SetupSong(_songJson->text(), _songAudio);
        }
    }
    if (!autoStart) co_return;
    // Waits on the state alone, so a game made ready by other code is started as well.
    co_await engine::WaitUntil([rhythm] { return rhythm->GameState() == GameEvent::GAME_READY; });
    rhythm->StartGame();
}

}  // namespace Rhythm
