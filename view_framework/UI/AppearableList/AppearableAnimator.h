#pragma once

#include <string>

#include "platform/Core/Behaviour.h"
#include "platform/Core/Ref.h"
#include "platform/UI/Animator.h"
#include "view_framework/UI/AppearableList/AppearableList.h"

namespace Keltonar::Vantrel {

// An item of an appearable list that plays the named state on its object's animator.
class AppearableAnimator : public engine::Behaviour, public AppearableList::IAppearable {
public:
    engine::Ref<engine::Animator> animator;

    void Play(const std::string& name) override;

protected:
    void Awake() override;
};

}  // namespace Keltonar::Vantrel
