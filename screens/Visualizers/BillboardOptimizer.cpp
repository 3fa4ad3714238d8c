/*
 * At start, creates each manager that is not a component of this same object, on a new object of
 * its own, unless autoSetup is off.
 */
#include "screens/Visualizers/BillboardOptimizer.h"

#include "platform/Core/GameObject.h"
#include "platform/Log/Debug.h"
#include "screens/Visualizers/BillboardAnimationManager.h"
#include "screens/Visualizers/BillboardManager.h"

namespace Screens {

void BillboardOptimizer::Start() {
    if (!autoSetup) return;
    // Looks at this object only. If another manager is already registered, the new one destroys
    // itself in Awake.
    if (!GetComponent<BillboardManager>()) {
        engine::GameObject::Create("BillboardManager")->AddComponent<BillboardManager>();
        engine::Debug::Log("Created BillboardManager");
    }
    if (!GetComponent<BillboardAnimationManager>()) {
        engine::GameObject::Create("BillboardAnimationManager")->AddComponent<BillboardAnimationManager>();
        engine::Debug::Log("Created BillboardAnimationManager");
    }
}

}  // namespace Screens
