#pragma once

#include <functional>
#include <utility>

namespace GameSettings {

// The analytics platform's dependency check belongs to start-up, which links after the catalogue: start-up
// installs how the catalogue's direct path asks whether the platform reported available. With nothing
// installed the platform is not available, and the direct path sends nothing.
class AnalyticsPlatformHook final {
public:
    using Query = std::function<bool()>;

    static void Install(Query isAvailable) { _isAvailable = std::move(isAvailable); }
    static void Uninstall() { _isAvailable = nullptr; }
    static bool IsAvailable() { return _isAvailable && _isAvailable(); }

private:
    static inline Query _isAvailable;
};

}  // namespace GameSettings
