#pragma once

#include <memory>
#include <vector>

#include "platform/Core/GameObject.h"
#include "platform/UI/VisualState.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// The dancers page, a page of the home screen ("Background", "DancerName", "ShowcaseArea" to spin the
// showcase, "UnlockButton" with "UnlockCost", "ChangeButton", "SelectedMark", the debug "BotDancer1Button"
// and "BotDancer2Button", and "DancerList" whose cells go into "Viewport/Content"), and its dancer cell
// ("Picture", "Rarity", "SelectedMark", "UnlockCost", "RedDot").
class DancersPageTemplate final {
public:
    static constexpr const char* Name = "DancersPage";
    static constexpr const char* CellName = "DancerView";
    static void Build(engine::GameObject& root, const MenuAssets& assets);
    static void BuildCell(engine::GameObject& root, const MenuAssets& assets);
    // One picture per rarity, Common first: the prefix followed by the rarity's lower-case name.
    static std::vector<std::shared_ptr<engine::Sprite>> SpritesByRarity(const char* prefix);
    // "Rarity": a dancer's rarity as a state, Common first.
    static engine::ui::VisualState* BuildRarityState(engine::Transform* parent, engine::Vector2 position);
    // A dancer's name with its rarity badge and background.
    static engine::GameObject* BuildNameView(engine::Transform* parent, engine::Vector2 position);
};

}  // namespace Screens
