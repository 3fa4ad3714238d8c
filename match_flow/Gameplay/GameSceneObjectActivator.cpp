/*
 * On waking, switches one list of objects on and the other off, depending on whether exactly one
 * scene is loaded.
 */
#include "match_flow/Gameplay/GameSceneObjectActivator.h"

#include "platform/Core/SceneManager.h"

namespace MatchFlow {

void GameSceneObjectActivator::Awake() {
    const bool alone = engine::SceneManager::sceneCount() == 1;
    for (const auto& view : _views) {
        if (view) view->SetActive(alone);
    }
    for (const auto& view : _reversedViews) {
        if (view) view->SetActive(!alone);
    }
}

}  // namespace MatchFlow
