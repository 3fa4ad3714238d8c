#pragma once

#include <functional>
#include <utility>

// The bot-matchmaking overlay belongs to the match, which links after the toolkit: the match installs the
// call that shows or hides it, and the debug panel switches the overlay through here.
class BotMatchmakingDebugHook final {
public:
    using SetVisibleFunction = std::function<void(bool)>;

    static void Install(SetVisibleFunction setVisible) { _setVisible = std::move(setVisible); }
    static void Uninstall() { _setVisible = nullptr; }
    // Shows or hides the overlay; false when no overlay is installed.
    static bool SetVisible(bool visible) {
        if (!_setVisible) return false;
        _setVisible(visible);
        return true;
    }

private:
    static inline SetVisibleFunction _setVisible;
};
