/*
 * Routes a newly chosen sprite to the writer registered for the target's concrete component type.
 * OnChangeAsset looks the type up in one shared table, lets the writer found there set the sprite
 * and perhaps the size, then marks the component dirty.
 */
#include "view_framework/Picker/SpritePicker.h"

#include <typeinfo>

#include "platform/Log/Debug.h"
#include "platform/Rendering/SpriteRenderer.h"
#include "platform/UI/Image.h"
#include "view_framework/Extensions/EngineExtension.h"
#include "view_framework/Picker/ImageComponent.h"
#include "view_framework/Picker/SpriteRendererComponent.h"

namespace Keltonar::Vantrel {

// The table is built on the first call and shared by every picker, so the writers in it must keep
// no per-target state.
const std::unordered_map<std::type_index, std::shared_ptr<ISpriteComponent>>& SpritePicker::Map() {
    static const std::unordered_map<std::type_index, std::shared_ptr<ISpriteComponent>> map = {
        {std::type_index(typeid(engine::ui::Image)), std::make_shared<ImageComponent>()},
        {std::type_index(typeid(engine::SpriteRenderer)), std::make_shared<SpriteRendererComponent>()},
    };
    return map;
}

void SpritePicker::OnChangeAsset(std::shared_ptr<engine::Sprite> sprite) {
    engine::Component* component = target.get();
    // This test must come before the typeid below, which throws std::bad_typeid for a null
    // pointer.
    if (!component) return;
    const auto& map = Map();
    // Dereferencing gives the dynamic type, so a class derived from Image misses the table and
    // only gets the warning.
    const auto found = map.find(std::type_index(typeid(*component)));
    if (found == map.end()) {
        engine::Debug::LogWarningFormat("Unhandled type : {0}", component->GetTypeName());
        return;
    }
    found->second->SetSprite(component, sprite);
    // A null sprite is still handed to SetSprite above, but it has no size to copy.
    if (setNativeSize && sprite) found->second->SetNativeSize(component, sprite);
    EngineExtension::MarkAsDirty(component);
}

}  // namespace Keltonar::Vantrel
