#pragma once

#include <memory>

#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"
#include "platform/Reflection/InvalidCastException.h"
#include "platform/Reflection/TypeRegistry.h"
#include "platform/Tween/Tween.h"
#include "view_framework/UI/Transition/ITransitionData.h"
#include "view_framework/UI/Transition/ITransitionHandler.h"

namespace Keltonar::Vantrel {

// The animation state of one target object, shared by every transition that animates it.
class TransitionInfo {
public:
    explicit TransitionInfo(engine::GameObject* target) : go(target) {}

    engine::Ref<engine::GameObject> go;
    std::shared_ptr<engine::Tween> tween;
    bool showing = false;
    bool invertDir = false;
    ITransitionHandler* handler = nullptr;
    std::shared_ptr<ITransitionData> data;

    // Cancels a running animation without its end steps and forgets its handler and data.
    void Stop();

    // The data as TData; null without data; data of another kind throws engine::InvalidCastException.
    template <typename TData>
    std::shared_ptr<TData> GetData() const {
        if (!data) return nullptr;
        auto typed = std::dynamic_pointer_cast<TData>(data);
        if (!typed) {
            const ITransitionData& held = *data;
            throw engine::InvalidCastException::Between(engine::TypeRegistry::TypeOf(typeid(held)).fullName(),
                                                        engine::TypeOf<TData>().fullName());
        }
        return typed;
    }
    // The data as TData, or false (out cleared) when there is none or it is of another kind.
    template <typename TData>
    bool TryGetData(std::shared_ptr<TData>& out) const {
        out = std::dynamic_pointer_cast<TData>(data);
        return out != nullptr;
    }
};

}  // namespace Keltonar::Vantrel
