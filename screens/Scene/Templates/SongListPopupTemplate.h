#pragma once

#include "platform/Core/GameObject.h"
#include "screens/Scene/MenuAssets.h"

namespace Screens {

// "Background", then "Panel" with "Title", "BackButton", the current choice ("CurrentSong", a view-only
// song row, or "CurrentRandom"), and "Tabs": "ShuffleTab" and "ListTab" over their pages, "ShufflePage"
// with the options "AllRandom", "Easy", "Normal" and "Hard", and "ListPage" with the scroll view "Songs",
// whose rows are spawned into "Viewport/Content" from an inactive "SongTemplate" row.
class SongListPopupTemplate final {
public:
    static void Build(engine::GameObject& root, const MenuAssets& assets);
};

}  // namespace Screens
