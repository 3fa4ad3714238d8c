#pragma once

// The preference the "ENABLE FIREBASE DEBUG" switch writes (1 or 0), and the load-time hook that would
// prepare the analytics debug environment from it. Nothing in the game reads the preference back yet, so
// the hook has nothing to do.
class FirebasePresetEnvDebugView final {
public:
    static constexpr const char* FIREBASE_DEBUG_KEY_PREF = "FIREBASE_DEBUG_KEY_PREF";

    // Run once when the application has loaded its code, before the first scene.
    static void PresetEnvFirebase() {}
};
