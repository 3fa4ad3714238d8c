#pragma once

// The preference the "ENABLE FIREBASE DEBUG" switch writes (1 or 0), and the load-time hook of the
// analytics debug environment. Nothing in the game reads the preference back, so the hook is empty.
class FirebasePresetEnvDebugView final {
public:
    static constexpr const char* FIREBASE_DEBUG_KEY_PREF = "FIREBASE_DEBUG_KEY_PREF";

    // Run once when the application has loaded its code, before the first scene.
    static void PresetEnvFirebase() {}
};
