/*
 * Runs the load-time steps in a fixed order: the configuration asset comes first because it holds
 * the adapter objects and makes their fields findable by name, which the adapters' registrations
 * after it rely on.
 */
#include "startup/Adapters/OutsideServiceAdapters.h"

#include "startup/Adapters/AppsFlyerAdapter.h"
#include "startup/Adapters/FirebaseAnalyticsAdapter.h"
#include "startup/Adapters/FirebaseHook.h"
#include "startup/Adapters/FirebaseRemoteConfigAdapter.h"
#include "startup/Adapters/IronSourceAdapter.h"
#include "startup/Adapters/KelQTXConfigAsset.h"
#include "startup/Ads/AdEventTracking_IronSource.h"

void OutsideServiceAdapters::AutoStart() {
    KelQTXConfigAsset::Load();
    FirebaseHook::AutoStart();
    AppsFlyerAdapter::AutoStart();
    FirebaseAnalyticsAdapter::AutoStart();
    FirebaseRemoteConfigAdapter::AutoStart();
    IronSourceAdapter::AutoStart();
    Startup::AdEventTracking_IronSource::AutoStart();
}
