#pragma once

#include <functional>
#include <utility>

namespace Match {

// The first-song tutorial overlay belongs to the match flow, which links after the match: the overlay
// installs how the match asks whether its dim round is running. With nothing installed there is no
// overlay, so no dim round runs.
class TutorialDimRoundHook final {
public:
    using Query = std::function<bool()>;

    static void Install(Query isInDimRound) { _isInDimRound = std::move(isInDimRound); }
    static void Uninstall() { _isInDimRound = nullptr; }
    static bool IsInDimRound() { return _isInDimRound && _isInDimRound(); }

private:
    static inline Query _isInDimRound;
};

}  // namespace Match
