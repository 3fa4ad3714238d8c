#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/Core/Component.h"
#include "platform/Core/Ref.h"
#include "platform/Rendering/Sprite.h"
#include "view_framework/Picker/AssetPickerT.h"
#include "view_framework/Picker/ISpriteComponent.h"

namespace Keltonar::Vantrel {

// Shows the chosen sprite on its target component.
class SpritePicker : public AssetPickerT<engine::Sprite> {
public:
    engine::Ref<engine::Component> target;
    bool setNativeSize = false;

    // Writers by the target's exact component type.
    static const std::unordered_map<std::type_index, std::shared_ptr<ISpriteComponent>>& Map();

    std::shared_ptr<engine::Sprite> FindSpriteById(const std::string& id) {
        return picker()->Find<engine::Sprite>(id);
    }

    void OnChangeAsset(std::shared_ptr<engine::Sprite> sprite) override;
};

}  // namespace Keltonar::Vantrel
