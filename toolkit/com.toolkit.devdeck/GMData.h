#pragma once

#include <string>

#include "toolkit/com.toolkit.devdeck/Builder/GMDataCacher.h"
#include "toolkit/com.toolkit.devdeck/Builder/GMMembers.h"

// The debug panel's switches, stored as one JSON document under "GM_LOCAL_CACHE_DATA". Fields are listed in
// the order of their controls; a callback of the same name as a field (or named by its toggle) applies it.
class GMData : public Toolkit::GMDataCacher {
    GM_DECLARE_MEMBERS(GMData, Toolkit::GMDataCacher);

public:
    bool isAllwayShowDevDeck = false;
    bool isShowFPS = false;
    bool isShowLogUI = false;
    bool lightTheme = true;
    bool spaceToDance = false;
    bool spaceToCombo = false;
    // Lets the engine play every tile by itself.
    bool isAutoPlay = false;
    bool debugBotMatchmaking = false;
    // Shows the score debug overlay.
    bool debugScore = false;
    bool debugDancer = false;
    bool isEnabledFirebaseDebug = false;
    bool skipAds = false;
    bool isEnableAdTestSuite = false;
    bool showDebugLogs = false;
    // Overrides of the song and dancer list ids; empty for the remote configuration's.
    std::string songListId;
    std::string dancerListId;

    void AllwayShowDevDeck();
    void isShowGraphyFPS();
    void isShowLogReporter();
    void LightTheme();
    void SpaceToDance();
    void SpaceToCombo();
    void IsAutoPlay();
    void DebugBotMatchmaking();
    // The score overlay reads debugScore itself.
    void DebugScore() {}
    void EnableFirebaseDebug();

private:
    // Sets both test flags of the ad-mediation adapter, which reads them when it initialises.
    void EnableAdTestSuite();
};
