#pragma once

// What the layers below the game's own code reach through hooks that it installs: the debug panel's
// confirmation popup and its ad test switches, whether the analytics platform is available to the
// catalogue's direct path, and the shop's rewarded videos. Installed once at load time, before any scene
// object runs.
class GameHooks final {
public:
    static void Install();
    static void Uninstall();
};
