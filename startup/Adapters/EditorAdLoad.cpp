/*
 * Simulates an ad load with a delayed success call.
 */
#include "startup/Adapters/EditorAdLoad.h"

#include <utility>

#include "platform/Util/Random.h"
#include "services_sdk/Utils/QTXUtils.h"

namespace Startup {

void EditorAdLoad::Schedule(QTX::AdLogic& logic, std::weak_ptr<const void> life) {
    QTX::QTXUtils::DelayCall(engine::Random::Range(0.0f, 1.0f), [&logic, life = std::move(life)] {
        // The engine is captured by reference, so life must expire before it is destroyed.
        if (!life.expired()) logic.OnAdLoadSuccess();
    });
}

}  // namespace Startup
