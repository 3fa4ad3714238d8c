#pragma once

// What each outside-SDK adapter does at load time, before any scene object runs and before the SDK object
// is created: the game's configuration asset is loaded as the SDK's resource, the analytics platform's
// dependency check is queued as a start-up hook, every adapter registers under its id and version, and the
// ad event tracking waits for the ad adapter's announcement.
class OutsideServiceAdapters final {
public:
    static void AutoStart();
};
