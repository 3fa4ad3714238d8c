#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// One reward or price cell: "Background", "Icon", "Amount", "FrameDefaultHead", "AvatarBadge" and "Title",
// with an animator that plays "Appear" and "Disappear".
class ResourceItemViewTemplate final {
public:
    static constexpr const char* Name = "ResourceItemView";
    static void Build(engine::GameObject& root, const MenuAssets& assets);
    // A list of these cells under parent, its cells spawned into "Content" from an inactive template cell.
    static engine::GameObject* BuildList(engine::Transform* parent, const char* name);
};

}  // namespace Screens
