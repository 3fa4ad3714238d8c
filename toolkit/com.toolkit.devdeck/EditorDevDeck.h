#pragma once

#include <cstdint>

#include "platform/Core/Ref.h"
#include "platform/UI/Button.h"
#include "platform/UI/RectTransform.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMMembers.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMToUI.h"
#include "toolkit/com.toolkit.devdeck/GMData.h"

// The game's debug panel: its annotated methods become the panel's buttons and commands, GMData's fields
// its toggles and inputs.
class EditorDevDeck final : public Toolkit::GMToUI<GMData> {
    GM_DECLARE_MEMBERS(EditorDevDeck, Toolkit::GMToUI<GMData>);

public:
    static constexpr const char* kForceEndGameHook = "FORCE_END_GAME";
    static constexpr const char* kSaveFileName = "p.dat";

    // The sliding panel's rectangle.
    engine::Ref<engine::RectTransform> _rectTransform;
    // Opens and closes the panel.
    engine::Ref<engine::ui::Button> _btnDevDeck;
    bool isInvisibleButton = false;
    bool isShowPanel = false;

    // Slides the panel in (horizontal pivot 1) or out (0).
    void DoToggleShow();
    void DoToggleInvisibleButton();
    // Shrinks the screen by scale, keeping at least 640 wide and snapping the height to the scaled one when
    // within 4 pixels; never enlarges it.
    void UpdateScreenResolution(float scale);
    void AddCoins(int32_t coins);
    void AddGems(int32_t gems);
    void AddExp(int32_t exp);
    // Ask the running match to end with the player at that rank, then hide the panel.
    void ForceWin1st();
    void ForceLose2nd();
    void ForceWin3rd();
    // Hides the panel and asks for confirmation before ClearAllCache.
    void ClearCache();

    // Deletes every preference, "p.dat" and the downloaded asset bundles; the running game keeps its
    // state, but does not save the profile again in this run.
    static void ClearAllCache();

private:
    void ForceEndGame(int32_t rank);
};
