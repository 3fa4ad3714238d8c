#pragma once

#include <functional>
#include <memory>

#include "platform/Core/GameObject.h"
#include "platform/Tween/Tween.h"

namespace Keltonar::Vantrel {

// Float animations bound to a scene object: they stop once the object is destroyed (a missing target stops
// them on their first step).
class TweenExtensions {
public:
    static std::shared_ptr<engine::Tween> TweenValue(const engine::GameObject* target, float from, float to,
                                                     float duration, std::function<void(float)> onUpdate);
    static std::shared_ptr<engine::Tween> TweenProgress(const engine::GameObject* target, float duration,
                                                        std::function<void(float)> onUpdate);
};

}  // namespace Keltonar::Vantrel
