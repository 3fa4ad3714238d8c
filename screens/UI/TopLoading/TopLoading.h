#pragma once

#include <cstdint>

#include "platform/Core/Behaviour.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Ref.h"

namespace Screens {

// The blocking spinner over everything, shown while at least one caller holds it: pushes and pops pair
// up, and a pop without a push is ignored.
class TopLoading final : public engine::Behaviour {
public:
    // The spinner's object (scene data).
    engine::Ref<engine::GameObject> _content;

    // Do nothing while no spinner exists.
    static void Push();
    static void Pop();

    static TopLoading* instance() { return s_instance.get(); }
    int32_t count() const { return _count; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PushInternal();
    void PopInternal();
    void ShowContent();

    static inline engine::Ref<TopLoading> s_instance;
    int32_t _count = 0;
};

}  // namespace Screens
