#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// The find-match screen: the song card "SongCard", the participants' cards "Player", "Bot1" and "Bot2"
// each with its searching mark "Searching<i>", two "Matching" labels, the "BottomBar" with the "Cancel"
// button and the lobby music's "LobbyMusic" source (its clips are scene data the menus do not ship).
class FindMatchScreenTemplate final {
public:
    static void Build(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
