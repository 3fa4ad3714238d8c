#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// The song card: "Background", "CoverFrame" with "Cover", "Rolling1" and "Rolling2", then "Title",
// "Artist", "Difficulty" and "Bpm"; its animator plays "SongCard_Start", "SongCard_Fade_In" and
// "SongCard_Fade_Out".
class SongCardTemplate final {
public:
    static constexpr const char* Name = "SongCard";
    static void Build(engine::GameObject& root, const MenuAssets& assets);
    // The card needs nothing of the menus' assets, so the gameplay scene builds it too.
    static void BuildCard(engine::GameObject& root);
};

}  // namespace Screens
