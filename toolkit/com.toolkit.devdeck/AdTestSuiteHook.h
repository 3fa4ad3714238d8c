#pragma once

#include <functional>
#include <utility>

// The ad-mediation adapter belongs to start-up, which links after the toolkit: start-up installs how the
// debug panel switches the adapter's test suite and integration check. With nothing installed there is no
// such adapter, and the switch changes nothing.
class AdTestSuiteHook final {
public:
    using SetEnabledFunction = std::function<void(bool)>;

    static void Install(SetEnabledFunction setEnabled) { _setEnabled = std::move(setEnabled); }
    static void Uninstall() { _setEnabled = nullptr; }
    static void SetEnabled(bool enabled) {
        if (_setEnabled) _setEnabled(enabled);
    }

private:
    static inline SetEnabledFunction _setEnabled;
};
